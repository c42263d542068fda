/*
 * Opens the house chooser in a launched game and checks what a tap on a portrait or on the close
 * button does to the player's role, the saved "role_id" and the notices heard. Each test starts
 * with openFor, which sets the role before the form is built and leaves the form in chooser for
 * the lookups. The waits are part of what is checked: a choice is stored at the tap, while the
 * closing and its notices come later.
 */
#include "Classes/GUI/Form/ChooseColor/UIChooseColor.h"
#include "Classes/GUI/UIManager.h"
#include "PopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class ChooseColor : public PopupTest
{
protected:
    // Opens the chooser for a girl, as the hub does once it has read her, and lets the portraits fly in.
    void openFor(EGameRole girl)
    {
        launch();
        player().setCurrRoleType(girl);
        player().setStaris(true);
        chooser = open(UIChooseColor::createInst());
        // Listening starts after the form is open, so what takeHeard returns begins with the
        // fly-in.
        listenTo({"UPDATE_Ren", "UPDATE_Ren_wu", "BAOXIANG", "ACTION_HOUSE"});
        game->wait(1.3);
    }

    // Portraits count from 1 and roles from 0, so portrait(3) stands for role 2.
    Widget* portrait(int n)
    {
        return chooser->getRootNode()->findChild<Widget>("Image_house" + std::to_string(n));
    }
    Widget* closeButton() { return chooser->getRootNode()->findChild<Widget>("Image_close"); }
    bool isOpen() { return UIManager::instance()->findForm(WINDOW_ID_CHOOSE_COLOR) != nullptr; }
    Node* crown(int n) { return portrait(n)->findChild("Image_crown"); }

    // Borrowed from the scene: once the form has closed, use isOpen() and not this pointer.
    UIChooseColor* chooser = nullptr;
};

TEST_F(ChooseColor, StoresTheChoiceAtTheTapAndTellsTheHubWhenTheStampHasLanded)
{
    openFor(EGameRole(1));
    ASSERT_NE(crown(2), nullptr);
    // The crown is a child of the present girl's portrait alone: role 1 has it on portrait 2.
    EXPECT_EQ(crown(1), nullptr);
    shoot("choosecolor_open");

    tap(portrait(3));
    EXPECT_EQ(player().getCurrRoleType(), 2);
    EXPECT_EQ(savedInt("role_id"), 2);
    EXPECT_FALSE(player().getStaris());
    EXPECT_FALSE(crown(2)->isVisible());
    EXPECT_FALSE(portrait(1)->isVisible());

    // The mask swallows every other tap.
    tap(portrait(3));
    tap(closeButton());
    game->wait(3);
    shoot("choosecolor_stamp");
    EXPECT_THAT(takeHeard(), IsEmpty());
    // The form is still silent after 3 seconds and gone 1.1 later, so both waits bracket the end
    // of the stamp.
    game->wait(1.1);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(takeHeard(), ElementsAre("UPDATE_Ren", "UPDATE_Ren_wu", "BAOXIANG(10)", "ACTION_HOUSE"));
    EXPECT_EQ(savedInt("role_id"), 2);
}

TEST_F(ChooseColor, ClosingKeepsTheGirlAndTellsTheHubLessTheRepaint)
{
    openFor(EGameRole(0));
    EXPECT_NE(crown(1), nullptr);
    tap(closeButton());
    game->wait(0.9);
    EXPECT_TRUE(isOpen());
    game->wait(0.2);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(takeHeard(), ElementsAre("UPDATE_Ren", "BAOXIANG(10)", "ACTION_HOUSE"));
    EXPECT_EQ(player().getCurrRoleType(), 0);
    EXPECT_EQ(savedInt("role_id"), 0);
    EXPECT_FALSE(player().getStaris());
}

TEST_F(ChooseColor, AChoiceDuringTheClosingHoldsButOnlyTheCloseIsTold)
{
    openFor(EGameRole(0));
    tap(closeButton());
    game->wait(0.1);
    // The closing form still takes a choice. The long wait below would let a second round of
    // notices show up.
    tap(portrait(2));
    EXPECT_EQ(savedInt("role_id"), 1);
    game->wait(4);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(takeHeard(), ElementsAre("UPDATE_Ren", "BAOXIANG(10)", "ACTION_HOUSE"));
    EXPECT_EQ(player().getCurrRoleType(), 1);
}

TEST_F(ChooseColor, HoldsOnEveryShapeOfScreen)
{
    for (const Size screen : screenShapes)
    {
        setting.size = screen;
        openFor(EGameRole(2));
        const Rect window({}, director().windowSize());
        const Rect card = chooser->getRootNode()->findChild("Image_frame")->worldBox();
        // Two opposite corners inside are enough for an upright rectangle.
        EXPECT_TRUE(window.contains(card.origin) && window.contains(card.origin + card.size.extent()));
        EXPECT_TRUE(window.contains(closeButton()->worldBox().center()));
        for (int n = 1; n <= 3; ++n)
        {
            const Rect box = portrait(n)->worldBox();
            EXPECT_TRUE(card.contains(box.origin) && card.contains(box.origin + box.size.extent())) << n;
            EXPECT_FALSE(box.intersects(closeButton()->worldBox())) << n;
        }
        shoot("choosecolor_" + std::to_string(int(screen.width)));
    }
}

} // namespace
