/*
 * Drives the bar that lies over the rooms: its coin count, its room and arrow buttons, the way to
 * the settings and the hub, and the treasure box. The fixture's build puts a bar on the running
 * scene, entering another scene first if asked, since much of the bar works only in the play
 * scene. Taps reach the rest of the game through the open room form, the play scene hooks, notices
 * and calls to the host, and the tests watch each of these. The treasure box depends on time: it
 * is built at a regular look, fades in, and only then can be found by its tag.
 */
#include "Classes/GUI/Form/Hud/MenuControl.h"

#include "Classes/Entity/Player.h"
#include "Classes/GUI/Form/Dialog/DialogBase.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/Notifications.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// A room screen that counts what the bar asks of it.
class CountingRoom : public Form
{
public:
    // Takes the id of a real room, so that the bar finds this form as the open room and sends the
    // arrows to it.
    CountingRoom() : Form(WINDOW_ID_SPA) {}
    void LeftBtnCallBackFunc() override { ++lefts; }
    void RightBtnCallBackFunc() override { ++rights; }

    int lefts = 0;
    int rights = 0;
};

// Seconds between two looks at whether a box can be offered; a wait for the box has to add the
// time of its fade.
constexpr float lookInterval = 5.0f;

class Hud : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        build();
    }

    /// A bar on the present stage, in the scene that is asked for.
    void build(ESceneID in = ESceneID_Logo)
    {
        if (bar)
            bar->removeFromParent();
        if (in != ESceneID_Logo)
            enter(in);
        bar = MenuControl::createInst();
        ASSERT_NE(bar, nullptr);
        // Asked for after enter, as the running scene is a different one by then.
        director().runningScene()->addChild(bar, 10);
    }

    void TearDown() override
    {
        // The hooks outlive a test and their lambdas refer to its local variables, so they are
        // emptied before another test could call them.
        playSceneHooks() = {};
        FormTest::TearDown();
    }

    Node* node(const char* name) const { return bar->findBelow(name); }
    std::string shownGold() const { return bar->findBelow<AtlasLabel>("AtlasLabel_value")->text(); }
    bool plusShown() const { return node("Image_plus")->isVisible(); }
    // Null until the box has faded in, because the tag is set only then; boxesBuilt sees it
    // earlier.
    Node* treasureBox() const { return node("Panel_1")->findByTag(MenuControl::treasureBoxTag); }
    // Counts by type and not by tag, so that a box still fading in is counted too.
    int boxesBuilt() const
    {
        int boxes = 0;
        for (const Ptr<Node>& child : node("Panel_1")->children())
            boxes += dynamic_cast<Rig*>(child.get()) != nullptr;
        return boxes;
    }
    /// Waits, a frame at a time, until the bar builds a box.
    void waitForBox()
    {
        // Stops at the first box, or after 360 frames: six seconds at sixty frames a second, a
        // little more than one look.
        for (int frame = 0; frame < 6 * 60 && boxesBuilt() == 0; ++frame)
            game->step();
    }
    // Takes the host's calls away as it counts, so a second count starts from nothing.
    int giftTaps()
    {
        int taps = 0;
        for (const std::string& call : game->host().takeCalls())
            taps += call.find("GIFT_UM") != std::string::npos;
        return taps;
    }

    /// Taps a button and lets its box, if it opens one, pop in.
    void press(const char* name)
    {
        tap(node(name));
        game->wait(0.5);
    }
    // Needs an open box, so a press that opens one has to come first; the wait lets it shrink and
    // its answer arrive.
    void answer(const char* button)
    {
        tap(find(WINDOW_ID_DIALOG)->getRootNode()->findBelow(button));
        game->wait(0.5);
    }

    // The scene owns the bar. Set this to null when launch has replaced the stage, or build would
    // reach for a bar that is gone.
    MenuControl* bar = nullptr;
};

} // namespace

TEST_F(Hud, ShowsWhatARoomNeedsFirst)
{
    for (const char* shown :
         {"Panel_menu", "Button_select", "Button_setting", "Button_left", "Button_right", "Image_gold_bg"})
        EXPECT_TRUE(node(shown)->isShown()) << shown;
    for (const char* hidden :
         {"Button_todress", "Button_tomakeup", "Button_tocamera", "Button_game", "Panel_1", "Image_plus"})
        EXPECT_FALSE(node(hidden)->isShown()) << hidden;
    EXPECT_EQ(node("Button_dev")->tag(), 180);
    // The coin icon is where flying coins are to land.
    EXPECT_THAT(bar->getGoldImgWorldPos(),
                IsAt(node("Image_gold")->worldBox().center().x, node("Image_gold")->worldBox().center().y));
    shot("hud");
}

TEST_F(Hud, SpellsCoinsUpToItsLimitAndStoresThemOnlyWhenSet)
{
    // Drops the writes of the set-up, so that the empty list below speaks for setGoldsetTotalSum
    // alone.
    takeFlushes();
    // 99999 is the most that is spelt out. From 100000 on the digits stay at 99999 and the plus
    // appears.
    const std::tuple<int, std::string, bool> counts[] = {
        {0, "0", false}, {99999, "99999", false}, {100000, "99999", true}, {123456, "99999", true}};
    for (const auto& [coins, spelt, plus] : counts)
    {
        bar->setGoldsetTotalSum(coins);
        EXPECT_EQ(shownGold(), spelt) << coins;
        EXPECT_EQ(plusShown(), plus) << coins;
    }
    EXPECT_THAT(takeFlushes(), IsEmpty());

    // Unlike the call above, this one shows the count, gives it to the player and saves it.
    bar->setGoldTotalSum(420);
    EXPECT_EQ(shownGold(), "420");
    EXPECT_EQ(player().getCurrGold(), 420);
    EXPECT_EQ(savedInt(std::string(keys::gold)), 420);

    // A posted total goes the same way as setGoldTotalSum, down to the save.
    notifications().post(notices::goldTotalChanged, 250);
    EXPECT_EQ(shownGold(), "250");
    EXPECT_EQ(savedInt(std::string(keys::gold)), 250);
}

// A total below none, or a posted total without its count, must not cost the player coins.
TEST_F(Hud, NeverKeepsFewerThanNoCoinsNorTakesThemForAMissingCount)
{
    bar->setGoldTotalSum(300);
    // A notice without a count must not be read as 0: the 300 coins stay and an error is logged.
    notifications().post(notices::goldTotalChanged);
    EXPECT_EQ(shownGold(), "300");
    EXPECT_EQ(savedInt(std::string(keys::gold)), 300);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("without a coin count")));

    // Changes the label only: it shows "0" while the player keeps 300.
    bar->setGoldsetTotalSum(-3);
    EXPECT_EQ(shownGold(), "0");
    EXPECT_EQ(player().getCurrGold(), 300);

    // This one does store, so the negative total is raised to 0 before it is kept, and the error
    // names the -40.
    bar->setGoldTotalSum(-40);
    EXPECT_EQ(shownGold(), "0");
    EXPECT_EQ(player().getCurrGold(), 0);
    EXPECT_EQ(savedInt(std::string(keys::gold)), 0);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("-40")));
}

TEST_F(Hud, LeftRightAndRoomButtonsWorkOnlyInThePlayScene)
{
    auto* room = open(create<CountingRoom>());
    std::vector<EGameRoom> rooms;
    // Set although it should not be called here: an empty list then shows that the bar held back,
    // not that a hook was lacking.
    playSceneHooks().changeRoom = [&](EGameRoom to) { rooms.push_back(to); };
    for (Button* toRoom :
         {bar->findBelow<Button>("Button_todress"), bar->findBelow<Button>("Button_tomakeup"),
          bar->findBelow<Button>("Button_tocamera")})
    {
        // They stand in one place, and are shown one at a time.
        bar->setToDressBtnVisible(toRoom->name() == "Button_todress");
        bar->setToMakeupBtnVisible(toRoom->name() == "Button_tomakeup");
        bar->setToCameraBtnVisible(toRoom->name() == "Button_tocamera");
        tap(toRoom);
        tap(node("Button_left"));
        tap(node("Button_right"));
    }
    EXPECT_THAT(rooms, IsEmpty());
    EXPECT_EQ(room->lefts + room->rights, 0);

    build(ESceneID_Game);
    // The hook is set and the room opened anew for the play scene, so the counts below start from
    // zero.
    playSceneHooks().changeRoom = [&](EGameRoom to) { rooms.push_back(to); };
    room = open(create<CountingRoom>());
    bar->setToCameraBtnVisible(true);
    tap(node("Button_tocamera"));
    // Hidden before the next button shows, because both stand in one place and the tap has to
    // reach the right one.
    bar->setToCameraBtnVisible(false);
    bar->setToDressBtnVisible(true);
    tap(node("Button_todress"));
    tap(node("Button_left"));
    tap(node("Button_right"));
    tap(node("Button_right"));
    EXPECT_THAT(rooms, ElementsAre(EGameRoom_Camera, EGameRoom_Dress));
    EXPECT_EQ(room->lefts, 1);
    EXPECT_EQ(room->rights, 2);
    EXPECT_EQ(game->store().getBool(keys::cameraVisited), true);
}

TEST_F(Hud, ComingBackToAFinishedRoomStartsItAgain)
{
    build(ESceneID_Game);
    auto* room = open(create<CountingRoom>());
    std::vector<Form*> restarted;
    playSceneHooks().changeRoom = [](EGameRoom) {};
    playSceneHooks().restartRoom = [&](Form* finished) { restarted.push_back(finished); };
    bar->setToMakeupBtnVisible(true);
    tap(node("Button_tomakeup"));
    // This room is neither the make-up nor the dress-up room, so going on to make-up restarts
    // nothing.
    EXPECT_THAT(restarted, IsEmpty());

    // A make-up or dress-up room with its result screen on it: each is started again, and its result goes.
    room->removeFromParent();
    // Takes its id from outside, so that one class can stand for both rooms.
    class Finished : public Form
    {
    public:
        explicit Finished(WINDOW_ID id) : Form(id) {}
    };
    for (const auto& [id, button] :
         {std::pair(WINDOW_ID_MAKEUP, "Button_tomakeup"), std::pair(WINDOW_ID_DRESS, "Button_todress")})
    {
        // The hook only appends, so the list is emptied for each room.
        restarted.clear();
        auto* finished = open(create<Finished>(id));
        // A node with the tag 60000 plays the result screen; the bar has to remove it from the
        // room when it starts the room again.
        finished->addChild(create<Node>(), 9, 60000);
        // The two buttons stand in one place, and only one shows at a time.
        bar->setToMakeupBtnVisible(id == WINDOW_ID_MAKEUP);
        bar->setToDressBtnVisible(id == WINDOW_ID_DRESS);
        tap(node(button));
        EXPECT_THAT(restarted, ElementsAre(finished)) << button;
        EXPECT_EQ(finished->findByTag(60000), nullptr) << button;
        // Otherwise this room would still be open when the next one is tried.
        finished->removeFromParent();
    }
}

TEST_F(Hud, OpensTheSettingsOnce)
{
    tap(node("Button_setting"));
    Form* settings = find(WINDOW_ID_SETTING);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->parent(), director().runningScene());
    EXPECT_EQ(settings->zOrder(), 10);
    // Time for a late second form to turn up; the same pointer afterwards shows that none took its
    // place.
    game->wait(1);
    EXPECT_EQ(find(WINDOW_ID_SETTING), settings);
}

TEST_F(Hud, TheHubButtonAsksFirstAndYesGoesToTheHub)
{
    build(ESceneID_Game);
    // Listening begins after the play scene was entered, so notices from entering it do not count.
    listenTo({notices::giftBoxTimer});
    press("Button_select");
    ASSERT_NE(find(WINDOW_ID_DIALOG), nullptr);
    EXPECT_EQ(static_cast<DialogBase*>(find(WINDOW_ID_DIALOG))->getText(), "Do you want to leave?");
    // A No leaves the scene as it is and must not touch the gift box timer, which is why nothing
    // may be heard.
    answer("Button_no");
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
    EXPECT_THAT(takeHeard(), IsEmpty());

    press("Button_select");
    answer("Button_yes");
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
    EXPECT_THAT(takeHeard(), ElementsAre("BAOXIANG(20)"));
}

TEST_F(Hud, OffersATreasureBoxInARoomWhileAVideoCanPlay)
{
    // The panel is shown here as well, so the missing box is due to the scene and not to a hidden
    // panel.
    bar->setPanelPosVisible(true);
    game->wait(lookInterval + 1);
    EXPECT_EQ(treasureBox(), nullptr) << "only in a room";

    build(ESceneID_Game);
    bar->setPanelPosVisible(true);
    // Set before the wait, so that the look within it gets a No from the host.
    game->host().answer("canPlayVideo", false);
    game->wait(lookInterval);
    EXPECT_EQ(treasureBox(), nullptr) << "only while a video can play";

    game->host().answer("canPlayVideo", true);
    // The wait goes by frames because the test has to catch the box between being built and being
    // tagged.
    waitForBox();
    ASSERT_EQ(boxesBuilt(), 1);
    // It fades in unseen, and only then shows and takes its tag.
    EXPECT_EQ(treasureBox(), nullptr);
    game->wait(0.6);
    Node* box = treasureBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isShown());
    EXPECT_THAT(static_cast<Rig*>(box)->currentAnimation(), StartsWith("stand_box0"));
    shot("hud_treasure");

    // Drops earlier calls, so that giftTaps counts from here.
    game->host().takeCalls();
    // A point 160 above the box's position has to miss it; the same tap on the position itself
    // counts.
    game->tap(box->worldPosition() + Vec2(0, 160));
    EXPECT_EQ(giftTaps(), 0);
    game->tap(box->worldPosition());
    EXPECT_EQ(giftTaps(), 1);
    EXPECT_EQ(player().getimNotification(), ERewardSource_GiftBox);
    EXPECT_FALSE(player().getStoreis());
    // The gift offer opens on the bar itself, and only once.
    Form* offer = find(WINDOW_ID_VIDEO);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->parent(), bar);
    game->tap(box->worldPosition());
    EXPECT_EQ(find(WINDOW_ID_VIDEO), offer);
    // The offer is taken off before the next box is tapped, and the calls are dropped so that the
    // last count covers that tap alone.
    offer->removeFromParent();
    game->host().takeCalls();

    // The gift video has started: the box goes, and another comes when it can.
    notifications().post(notices::giftVideoStartedInRoom);
    EXPECT_EQ(treasureBox(), nullptr);
    // One full look and then the fade, after which the new box has its tag.
    game->wait(lookInterval + 0.6);
    ASSERT_NE(treasureBox(), nullptr);
    game->tap(treasureBox()->worldPosition());
    // However often the box has come, a tap is counted once.
    EXPECT_EQ(giftTaps(), 1);
}

TEST_F(Hud, HidingTheBoxBeforeItHasShownLeavesItButBuildsNoSecond)
{
    build(ESceneID_Game);
    game->host().answer("canPlayVideo", true);
    waitForBox();
    // Posted while the box is built but has no tag yet. The notice does not remove it, and it goes
    // on to show itself.
    notifications().post(notices::giftVideoStartedInRoom);
    // Two more looks pass; a box that is already there must keep them from building another.
    game->wait(2 * lookInterval);
    EXPECT_NE(treasureBox(), nullptr);
    EXPECT_EQ(boxesBuilt(), 1);
}

TEST_F(Hud, KeepsEveryButtonOnEveryShapeOfScreenWithoutOverlap)
{
    for (const Size screen : screenShapes)
    {
        setting.size = screen;
        launch();
        // The launch has replaced the stage and the old bar with it, so build must not try to
        // remove that one.
        bar = nullptr;
        build(ESceneID_Game);
        bar->setPanelPosVisible(true);
        bar->setgameBtnVisible(true);
        // The three room buttons share one place, so one of them is shown to stand for all.
        bar->setToDressBtnVisible(true);
        game->wait(lookInterval + 1);
        shot(fmt::format("hud_{}x{}", screen.width, screen.height));

        const Rect window({}, director().windowSize());
        std::vector<Rect> touchable;
        for (const char* name : {"Button_select", "Button_setting", "Button_game", "Button_todress",
                                 "Button_left", "Button_right", "Button_more", "Button_coins", "Image_game"})
        {
            const Rect box = node(name)->worldBox();
            EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + box.size.extent()))
                << name << " on " << screen.width << "x" << screen.height;
            // The shorter side counts, so a wide but flat button would fail.
            EXPECT_GE(std::min(box.size.width, box.size.height), 88) << name;
            // Compares with the buttons before it and joins the list afterwards, so each pair is
            // checked once and no button meets itself.
            for (const Rect& other : touchable)
                EXPECT_FALSE(other.intersects(box)) << name << " on " << screen.width << "x" << screen.height;
            touchable.push_back(box);
        }
    }
}
