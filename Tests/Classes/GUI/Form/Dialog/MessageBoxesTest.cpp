/*
 * Opens message boxes by key or by text, taps their buttons and checks when the handler is called,
 * when the box goes and what it shows. The Listener turns each answer into a short string that
 * also tells whether a box was still open, so one comparison covers the answer, its data and its
 * timing. Lookups go through box(), which finds the newest open box. A test settles before it
 * taps, since the buttons move while the box pops in. An OK or a No is heard at the tap, a Yes
 * only when the shrink has ended.
 */
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"

#include "Classes/Entity/Player.h"
#include "Classes/GUI/Form/Dialog/DialogBase.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Text.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// Notes each answer, with whether a box was still open when it came.
struct Listener : Ref
{
    // Builds for example "ok open leave" from a Yes with the data "leave", or "no open" from a No
    // without data. The data has to be null or point to a std::string, because it is cast without
    // a check.
    void onAnswer(MBCLICK_TYPE clicked, void* data)
    {
        heard.push_back(fmt::format("{}{}{}", clicked == MBCLICK_TYPE_OK ? "ok" : "no",
                                    UIManager::instance()->findForm(WINDOW_ID_DIALOG) ? " open" : "",
                                    data ? " " + *static_cast<std::string*>(data) : ""));
    }

    std::vector<std::string> heard;
};

class MessageBox : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        listenTo({notices::showAdIcon});
    }

    // Null when no box is open; button and shows go straight through it, so they need an open box.
    static DialogBase* box() { return static_cast<DialogBase*>(find(WINDOW_ID_DIALOG)); }
    static Button* button(const char* name) { return box()->getRootNode()->findBelow<Button>(name); }
    static bool shows(const char* name) { return box()->getRootNode()->findBelow(name)->isShown(); }

    /// Lets the box pop in, so that its buttons are where a finger finds them.
    void settle() { game->wait(0.5); }

    // Declared before handler, whose initialiser reads it. This reference keeps the target alive,
    // as the handler alone does not.
    const Ptr<Listener> listener = make<Listener>();
    AlertHandler handler{listener.get(), &Listener::onAnswer};
};

// Tests wait 0.1 less or more than this, to look at the box just before and just after it goes.
constexpr float shrinkTime = 0.4f;

} // namespace

TEST_F(MessageBox, OkIsHeardAtOnceAndTheBoxGoesAfterItsShrink)
{
    showMessageBoxID("Item4");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getText(), "No video right now. Try again soon!");
    EXPECT_EQ(box()->parent(), director().runningScene());
    EXPECT_EQ(box()->zOrder(), 200);
    // An OK box is deaf to the back key, while the yes/no box in the next test hears it.
    EXPECT_FALSE(box()->isKeyboardEnabled());
    EXPECT_TRUE(shows("Button_ok"));
    EXPECT_FALSE(shows("Button_yes"));
    EXPECT_FALSE(shows("Button_no"));
    EXPECT_THAT(game->sounds().takeStarted(), Contains(HasSubstr("kuangtanchu")));
    settle();
    shot("message_ok");

    // Opened while the first box still stands, so that the end of the test can find the older one
    // again.
    showMessageBox("Hello", handler, MT_TYPE_OK);
    settle();
    Button* ok = button("Button_ok");
    // The answer says "open" because the handler runs at the tap, before the shrink has removed
    // the box.
    tap(ok);
    EXPECT_THAT(listener->heard, ElementsAre("ok open"));
    // A second tap while it shrinks does nothing.
    tap(ok);
    EXPECT_THAT(listener->heard, ElementsAre("ok open"));
    game->wait(shrinkTime + 0.1);
    // Both boxes were open; the one that closed was the newer.
    EXPECT_EQ(box()->getText(), "No video right now. Try again soon!");
}

TEST_F(MessageBox, YesIsHeardAsTheBoxGoesAndNoAtOnce)
{
    // The handler carries a bare pointer to this string, so it has to live until the answer has
    // come.
    std::string which = "leave";
    showMessageBoxID("Item2", AlertHandler(listener.get(), &Listener::onAnswer, &which), MT_TYPE_YESNO);
    EXPECT_EQ(box()->getText(), "Do you want to leave?");
    EXPECT_TRUE(box()->isKeyboardEnabled());
    EXPECT_FALSE(shows("Button_ok"));
    settle();
    shot("message_yesno");
    tap(button("Button_yes"));
    // Tapped while the box shrinks after the Yes; it must neither answer nor replace the Yes, so
    // just one entry is heard below.
    tap(button("Button_no"));
    game->wait(shrinkTime - 0.1);
    EXPECT_THAT(listener->heard, IsEmpty());
    // 0.3 seconds have passed in silence and this makes 0.5, which is past the shrink of 0.4.
    game->wait(0.2);
    EXPECT_THAT(listener->heard, ElementsAre("ok open leave"));
    EXPECT_EQ(box(), nullptr);

    // A type number of 7 still gives a box with a working No button.
    showMessageBox("Sure?", handler, MT_TYPE(7));
    settle();
    tap(button("Button_no"));
    EXPECT_THAT(listener->heard, ElementsAre("ok open leave", "no open"));
    game->wait(shrinkTime + 0.1);
    EXPECT_EQ(box(), nullptr);
    // Only the hub is told of a no.
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(MessageBox, NoInTheHubLetsItShowItsAdIconFirst)
{
    enter(ESceneID_Select);
    AlertHandler heardAfterNotice(listener.get(), &Listener::onAnswer);
    showMessageBox("Sure?", heardAfterNotice, MT_TYPE_YESNO);
    settle();
    // Runs while the notice is being posted, so an empty list here proves the order. The check
    // after the tap proves that the answer did follow.
    notifications().observe(listener.get(), notices::showAdIcon, [this](Payload) {
        EXPECT_THAT(listener->heard, IsEmpty()) << "the notice comes before the answer";
    });
    tap(button("Button_no"));
    EXPECT_THAT(takeHeard(), ElementsAre(notices::showAdIcon));
    EXPECT_THAT(listener->heard, ElementsAre("no open"));
}

TEST_F(MessageBox, TheExactWordRewardsShowsTheCoinsOfTheLastReward)
{
    // The amount is not passed to the box: it comes from the player, so it is set before the box
    // opens.
    player().setisglob(350);
    showMessageBoxID("Item9");
    EXPECT_FALSE(shows("Text_text"));
    for (const char* part : {"Image_10", "Text_1", "AtlasLabel_1", "Image_21"})
        EXPECT_TRUE(shows(part)) << part;
    EXPECT_EQ(box()->getRootNode()->findBelow<AtlasLabel>("AtlasLabel_1")->text(), "350");
    settle();
    shot("message_rewards");

    // The match heeds the case: in lower case the word is plain text, and the coin parts stay
    // hidden.
    showMessageBox("rewards");
    EXPECT_TRUE(shows("Text_text"));
    EXPECT_EQ(box()->getRootNode()->findBelow<Text>("Text_text")->text(), "rewards");
    for (const char* part : {"Image_10", "Text_1", "AtlasLabel_1", "Image_21"})
        EXPECT_FALSE(shows(part)) << part;
}

TEST_F(MessageBox, BoxesAskedInARowAreAllShownEachWithItsHandler)
{
    std::string first = "first";
    std::string second = "second";
    showMessageBox("One", AlertHandler(listener.get(), &Listener::onAnswer, &first), MT_TYPE_OK);
    // Kept now, since box() finds the newer one as soon as the second opens.
    DialogBase* older = box();
    showMessageBox("Two", AlertHandler(listener.get(), &Listener::onAnswer, &second), MT_TYPE_OK);
    DialogBase* newer = box();
    EXPECT_NE(newer, older);
    settle();

    tap(newer->getRootNode()->findBelow<Button>("Button_ok"));
    game->wait(shrinkTime + 0.1);
    // The older box is found again once the newer has gone.
    ASSERT_EQ(box(), older);
    tap(button("Button_ok"));
    EXPECT_THAT(listener->heard, ElementsAre("ok open second", "ok open first"));
}

TEST_F(MessageBox, AHandlerWhoseTargetHasGoneCallsNothing)
{
    {
        // The block's end drops the reference, so the target is gone before the button is tapped;
        // the box must still close.
        const Ptr<Listener> gone = make<Listener>();
        showMessageBox("Bye", AlertHandler(gone.get(), &Listener::onAnswer), MT_TYPE_OK);
    }
    settle();
    tap(button("Button_ok"));
    game->wait(shrinkTime + 0.1);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MessageBox, ATextThatTheFileLacksOpensNoBox)
{
    showMessageBoxID("Item99", handler, MT_TYPE_YESNO);
    EXPECT_EQ(box(), nullptr);
    // Taking the errors also empties the list, so the count of 1 below belongs to the second
    // lookup alone.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("Item99")));
    EXPECT_EQ(getMessageStringID("Item99"), "");
    EXPECT_THAT(errors.take(), SizeIs(1));
}

TEST(MessageText, ReplacesEveryWordOfItsParameters)
{
    EXPECT_EQ(getMessageString("Get {n} coins, {n} now!", {{"{n}", {"50"}}}), "Get 50 coins, 50 now!");
    // Parameters are applied one after the other to the text so far: "{a}{b}" becomes "{b}{b}" and
    // then "xx".
    EXPECT_EQ(getMessageString("{a}{b}", {{"{a}", {"{b}"}}, {"{b}", {"x"}}}), "xx");
    EXPECT_EQ(getMessageString("plain", {}), "plain");
}

TEST_F(MessageBox, KeepsItsButtonsOnItsCardOnEveryShapeOfScreen)
{
    for (const Size screen : screenShapes)
    {
        // Set before launch, so that the game starts with this shape.
        setting.size = screen;
        launch();
        showMessageBoxID("Item3", handler, MT_TYPE_YESNO);
        settle();
        shot(fmt::format("message_{}x{}", screen.width, screen.height));
        const Rect card = box()->getRootNode()->findBelow("Image_bg")->worldBox();
        const Rect backdrop = box()->getRootNode()->findBelow("Panel_geceng")->worldBox();
        const Size window = director().windowSize();
        EXPECT_TRUE(backdrop.contains({0, 0}) && backdrop.contains({window.width, window.height}));
        for (const char* name : {"Button_yes", "Button_no"})
        {
            const Rect answer = button(name)->worldBox();
            EXPECT_TRUE(card.contains(answer.origin) && card.contains(answer.origin + answer.size.extent()))
                << name << " on " << screen.width << "x" << screen.height;
        }
        // Leaves no box of this shape open for the next round to find.
        find(WINDOW_ID_DIALOG)->removeFromParent();
    }
}
