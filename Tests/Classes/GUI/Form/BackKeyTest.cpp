/*
 * Presses the back key with different sets of forms open and checks which form goes, whether the
 * host is asked to leave, and which scene follows. PlainForm stands in for real screens under any
 * id, so a test decides by itself which forms hear the key. The open forms are compared as a
 * string of ids taken from the registry. The rules differ by scene: the logo and home ask the
 * host, the hub closes popups and then goes home, and a room closes popups and then asks the
 * player. In the hub and the rooms a stored gate has to be open first, which the BackKey fixture
 * sees to.
 */
#include "Classes/GUI/Form/Dialog/DialogBase.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/StoredKeys.h"
#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/FormTest.h"

#include <fmt/ranges.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// A form of any id, which hears the back key or not.
class PlainForm : public Form
{
public:
    // The id is all that the key's rules can tell this form by, since it has no content of its
    // own.
    PlainForm(WINDOW_ID id, bool hearsKeys) : Form(id), _hearsKeys(hearsKeys) {}

    bool init() override
    {
        if (!Form::init())
            return false;
        // Has to follow the base init, which may refuse the form; a deaf form stays open but does
        // not act on the key itself.
        setKeyboardEnabled(_hearsKeys);
        return true;
    }

private:
    bool _hearsKeys;
};

constexpr bool hearsKeys = true;
constexpr bool deaf = false;

class BackKey : public FormTest
{
protected:
    /// The reward animations have ended, so that the back key works in the hub and the rooms.
    void SetUp() override
    {
        // The base comes first, because the store belongs to the game that it sets up.
        FormTest::SetUp();
        game->store().setInt(keys::backKeyAllowed, 1);
    }

    PlainForm* openForm(WINDOW_ID id, bool keys, int zOrder = 0)
    {
        return open(create<PlainForm>(id, keys), zOrder);
    }
    std::string openForms() const
    {
        // The ids come in ascending order, whatever the order of opening: a box opened last still
        // stands as 24 between 19 and 25.
        return fmt::format("{}", fmt::join(UIManager::instance()->openIds(), " "));
    }
    static std::string boxText()
    {
        auto* box = static_cast<DialogBase*>(find(WINDOW_ID_DIALOG));
        // Without a box the text is empty, so a comparison fails plainly and nothing is read
        // through null.
        return box ? box->getText() : "";
    }
    int exitPrompts()
    {
        // Takes the calls away, so each count covers just the presses since the one before.
        const std::vector<std::string> calls = game->host().takeCalls();
        return int(std::count(calls.begin(), calls.end(), "ExitAD"));
    }
    void back() { game->press(Key::Back); }
};

} // namespace

TEST_F(BackKey, OnlyTheBackKeyIsHeard)
{
    enter(ESceneID_Select);
    openForm(WINDOW_ID_SELECT, hearsKeys);
    openForm(WINDOW_ID_STORE, deaf);
    game->press(Key::Other);
    EXPECT_EQ(openForms(), "2 11");
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
}

TEST_F(BackKey, AsksTheHostToLeaveFromTheLogoAndHomeOncePerFormThatHears)
{
    PlainForm* logo = openForm(WINDOW_ID_LOGO, hearsKeys);
    back();
    EXPECT_EQ(exitPrompts(), 1);
    // The logo has to go, or it would add a prompt of its own to the count for home.
    logo->removeFromParent();

    enter(ESceneID_Home);
    openForm(WINDOW_ID_HOME, hearsKeys);
    openForm(WINDOW_ID_SETTING, hearsKeys, 10);
    back();
    // Home and the settings both hear the key, and each asks: one press, two prompts.
    EXPECT_EQ(exitPrompts(), 2);
}

TEST_F(BackKey, InTheHubClosesTheFirstOpenPopupInItsOrderOrGoesHome)
{
    enter(ESceneID_Select);
    openForm(WINDOW_ID_SELECT, hearsKeys);
    // The order: message box, store, photo, house chooser, lucky tip, lucky draw, achievement reached,
    // achievements.
    const WINDOW_ID popups[] = {WINDOW_ID_ACHIEVEMENT, WINDOW_ID_COMPLETE, WINDOW_ID_LUCKY,
                                WINDOW_ID_BUY_LUCKY,   WINDOW_ID_HOUSE,    WINDOW_ID_PHOTO,
                                WINDOW_ID_STORE};
    // All popups are deaf, so the hub alone acts on a press and one popup goes at a time.
    for (WINDOW_ID popup : popups)
        openForm(popup, deaf, 10);
    showMessageBoxID("Item4");
    EXPECT_EQ(openForms(), "2 9 11 12 19 24 25 26 27");

    // What is left after each press: first the box (24) goes, then 11, 9, 12, 19, 25, 26 and 27.
    const char* left[] = {"2 9 11 12 19 25 26 27",
                          "2 9 12 19 25 26 27",
                          "2 12 19 25 26 27",
                          "2 19 25 26 27",
                          "2 25 26 27",
                          "2 26 27",
                          "2 27",
                          "2"};
    for (const char* expected : left)
    {
        back();
        EXPECT_EQ(openForms(), expected);
    }
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
    back();
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

// The hub holds its video offers itself, so the scene cannot remove them; the key closes the offer all the
// same, one press for each thing open, and leaves the hub only once nothing is.
TEST_F(BackKey, InTheHubClosesTheVideoOfferThatTheHubHolds)
{
    for (const int mode : {VideoForm::giftVideo, VideoForm::rateRequest})
    {
        SCOPED_TRACE(mode);
        enter(ESceneID_Select);
        PlainForm* hub = openForm(WINDOW_ID_SELECT, hearsKeys);
        // A child of the hub and not of the scene, which is the case under test; its id is 16.
        hub->addChild(UIFactory::instance()->showVideoForm(mode, 0), 10);
        showMessageBoxID("Item4");
        for (const char* expected : {"2 16", "2"})
        {
            back();
            EXPECT_EQ(openForms(), expected);
            EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
        }
        back();
        EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
    }
}

TEST_F(BackKey, InTheHubWaitsForRewardsAndForTheHubItself)
{
    enter(ESceneID_Select);
    openForm(WINDOW_ID_SELECT, hearsKeys);
    openForm(WINDOW_ID_STORE, deaf);
    // Each pair shuts the key for one reason alone: rewards still running, or a busy hub although
    // the rewards are over.
    const std::pair<int, bool> gates[] = {{0, false}, {1, true}};
    for (const auto& [rewardOver, hubBusy] : gates)
    {
        game->store().setInt(keys::backKeyAllowed, rewardOver);
        game->store().setBool(keys::hubBackKeyBlocked, hubBusy);
        back();
        EXPECT_EQ(openForms(), "2 11");
    }
}

// The hub opens the gate when it is built, so only the play scene can meet an absent one.
TEST_F(FormTest, AnAbsentRewardGateShutsTheBackKey)
{
    // Uses FormTest and not BackKey, whose SetUp would write the very key that has to be absent
    // here.
    ASSERT_FALSE(game->store().find(std::string(keys::backKeyAllowed)));
    for (const ESceneID scene : {ESceneID_Game})
    {
        enter(scene);
        open(create<PlainForm>(WINDOW_ID_PERSON, hearsKeys));
        game->press(Key::Back);
        EXPECT_EQ(find(WINDOW_ID_DIALOG), nullptr);
        EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), scene);
    }
}

TEST_F(BackKey, AYesNoBoxInTheHubGoesAndThenTheHubGoesHome)
{
    enter(ESceneID_Select);
    openForm(WINDOW_ID_SELECT, hearsKeys);
    bool answered = false;
    struct Answer : Ref
    {
        void heard(MBCLICK_TYPE, void* flag) { *static_cast<bool*>(flag) = true; }
    };
    // Held until the end of the test, because a handler whose target has gone stays silent and the
    // check on answered would then prove nothing.
    const Ptr<Answer> answer = make<Answer>();
    showMessageBoxID("Item2", AlertHandler(answer.get(), &Answer::heard, &answered), MT_TYPE_YESNO);
    game->wait(0.5);
    // One press does both: the yes/no box hears the key and removes itself, and the hub then finds
    // nothing open and goes home.
    back();
    EXPECT_EQ(find(WINDOW_ID_DIALOG), nullptr);
    EXPECT_FALSE(answered) << "the back key closes a box without an answer";
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

TEST_F(BackKey, InARoomClosesThePopupsInTheirOrderOrAsksToLeave)
{
    enter(ESceneID_Game);
    // The girl's layer carries the rule while no popup hears the key.
    openForm(WINDOW_ID_PERSON, hearsKeys, 2);
    const WINDOW_ID popups[] = {WINDOW_ID_MAGAZINE, WINDOW_ID_VIDEO, WINDOW_ID_BUY_TIP, WINDOW_ID_WELLDONE,
                                WINDOW_ID_PHOTO};
    for (WINDOW_ID popup : popups)
        openForm(popup, deaf, 5);
    showMessageBoxID("Item4");
    // Starts from "7 9 10 14 16 18 24"; the presses take 24, 9, 14, 18, 16 and 10 in turn, until
    // the girl's layer (7) is alone.
    const char* left[] = {"7 9 10 14 16 18", "7 10 14 16 18", "7 10 16 18", "7 10 16", "7 10", "7"};
    for (const char* expected : left)
    {
        back();
        EXPECT_EQ(openForms(), expected);
    }
    // Only the end of the rewards is asked in a room.
    game->store().setBool(keys::hubBackKeyBlocked, true);
    back();
    EXPECT_EQ(boxText(), "Do you want to leave?");

    game->store().setInt(keys::backKeyAllowed, 0);
    // Taken away by hand, so that finding no box after the next press shows that the shut gate
    // kept a new one from being asked for.
    find(WINDOW_ID_DIALOG)->removeFromParent();
    back();
    EXPECT_EQ(find(WINDOW_ID_DIALOG), nullptr);
}

TEST_F(BackKey, TheLeaveBoxGoesAndTheGirlAsksAgain)
{
    enter(ESceneID_Game);
    openForm(WINDOW_ID_PERSON, hearsKeys, 2);
    back();
    DialogBase* first = static_cast<DialogBase*>(find(WINDOW_ID_DIALOG));
    ASSERT_NE(first, nullptr);
    // A weak reference tells that the first box is gone even if the second were to get the same
    // address; first itself must not be used after the press.
    const Weak<DialogBase> firstBox(first);
    back();
    // The box, in front, took itself away; the girl then found nothing open and asked again.
    EXPECT_FALSE(firstBox);
    EXPECT_EQ(boxText(), "Do you want to leave?");

    // The box has to finish popping in before a tap can find its button.
    game->wait(0.5);
    tap(find(WINDOW_ID_DIALOG)->getRootNode()->findBelow<Button>("Button_yes"));
    game->wait(0.5);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

TEST_F(BackKey, LeavesAPopupThatAnotherScreenHolds)
{
    enter(ESceneID_Game);
    PlainForm* room = openForm(WINDOW_ID_SPA, deaf, 3);
    openForm(WINDOW_ID_PERSON, hearsKeys, 2);
    room->addChild(create<PlainForm>(WINDOW_ID_VIDEO, deaf), 10);
    // The video form (16) is held by the room, so it stays; as it still counts as open, the leave
    // box is not shown either.
    back();
    EXPECT_EQ(openForms(), "3 7 16");
    EXPECT_EQ(find(WINDOW_ID_DIALOG), nullptr);
}

TEST_F(FormTest, TheRegistryTakesNoFormWithoutAnId)
{
    UIManager& registry = *UIManager::instance();
    // Being made is enough to be registered: this form is never added to a scene, yet findForm
    // returns it below.
    const Ptr<PlainForm> idle = make<PlainForm>(WINDOW_ID_GUIDE, deaf);
    EXPECT_EQ(registry.createForm(WINDOW_ID_NONE, idle.get()), nullptr);
    EXPECT_EQ(registry.findForm(WINDOW_ID_NONE), nullptr);
    // Releasing the empty id must leave the other entries alone, as the next check shows.
    registry.releaseForm(WINDOW_ID_NONE);
    EXPECT_EQ(registry.findForm(WINDOW_ID_GUIDE), idle.get());
}
