// The way into the rooms, and the rooms opening one after another.
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Text.h"
#include "HubTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// The rooms that a new player finds locked; the spa is missing because it can be entered from the
// start.
const char* const lockedRooms[] = {"Image_makeup", "Image_dresseup", "Image_photo"};

// The tests set up progress through two save flags for a room: its Lock flag says that it has been
// earned, its Action flag that its opening has been started. Delays are checked from both sides,
// shortly before and shortly after the moment when something is due.
class RoomRoad : public HubTest
{
protected:
    // Curtains are recognised by being skeletons directly on the room's picture, whatever their
    // tag, so a locked curtain and one that is just opening both count.
    int curtainsOn(std::string_view room) const
    {
        int count = 0;
        for (const Ptr<Node>& child : node(room)->children())
            count += dynamic_cast<Skeleton*>(child.get()) != nullptr;
        return count;
    }

    // Despite the key names, true means that the room is earned. The Action flags are left alone,
    // so an earned room still plays its opening unless the test sets them too.
    void openRooms(bool makeup, bool dress, bool camera)
    {
        save["MakeupLock"] = makeup;
        save["DressLock"] = dress;
        save["CameraLock"] = camera;
    }
};

} // namespace

TEST_F(RoomRoad, ANewPlayerMeetsThreeLockedRoomsAndTheSpaWishOnceTheGirlIsChosen)
{
    save["SigninDays"] = 7;
    enterHub(true);

    EXPECT_EQ(savedInt("CurrHouseID"), 163);
    EXPECT_EQ(node<Text>("Text_level")->text(), "1");
    EXPECT_TRUE(shows("Image_makeup", "res/house/house_makeup_suo.png"));
    EXPECT_TRUE(shows("Image_dresseup", "res/house/house_dresseup_suo.png"));
    EXPECT_TRUE(shows("Image_photo", "res/house/house_photo_suo.png"));
    for (const char* room : lockedRooms)
    {
        EXPECT_EQ(curtainsOn(room), 1) << room;
        // The tag tells the curtain of a locked room from the one that plays when a room opens,
        // which has no such tag.
        EXPECT_NE(node(room)->findByTag<Node>(lockedCurtainTag), nullptr) << room;
    }
    // Seven days signed: the girl chooser opens, not the calendar, and the wish waits for her.
    EXPECT_TRUE(isOpen(WINDOW_ID_CHOOSE_COLOR));
    EXPECT_FALSE(isOpen(WINDOW_ID_SIGNIN));
    // Twice the time that the girl needs once the notice is posted, so her absence shows that she
    // waits for the chooser and is not merely late.
    game->wait(1);
    EXPECT_THAT(roomsWithGirl(), IsEmpty());

    // The start tap flag is cleared before the notice, which stands for the chooser closing.
    player().setStaris(false);
    notifications().post("ACTION_HOUSE");
    for (const char* room : lockedRooms)
        EXPECT_EQ(curtainsOn(room), 1) << room;
    // Checks at 0.4 s and 0.6 s enclose her arrival, about half a second after the notice.
    game->wait(0.4);
    EXPECT_THAT(roomsWithGirl(), IsEmpty());
    game->wait(0.2);
    EXPECT_THAT(roomsWithGirl(), ElementsAre("Image_spa"));
    EXPECT_EQ(player().getRandomRoomID(), EGameRoom_Spa);
    EXPECT_EQ(player().getRandomSubMenuID(), 157);
}

TEST_F(RoomRoad, TheStartTapOpensTheCalendarWhenASignInIsDueAndComingBackOpensNeither)
{
    // No signed days are in the save here, so a sign-in is due and the calendar takes the place of
    // the girl chooser.
    enterHub(true);
    EXPECT_TRUE(isOpen(WINDOW_ID_SIGNIN));
    EXPECT_FALSE(isOpen(WINDOW_ID_CHOOSE_COLOR));
    EXPECT_TRUE(player().getimsign());

    kill();
    // The launch is a new one, but the hub is entered as if from a room, and that alone keeps both
    // forms closed.
    enterHub(false);
    EXPECT_FALSE(isOpen(WINDOW_ID_SIGNIN));
    EXPECT_FALSE(isOpen(WINDOW_ID_CHOOSE_COLOR));
}

TEST_F(RoomRoad, TheHouseButtonShowsTheLevelOfTheHouse)
{
    // The level follows from the house's ID less 162: 163 is level 1 for a new player, 165 is
    // level 3 and 169 is level 7.
    for (const auto& [house, level] : {std::pair{165, "3"}, {169, "7"}})
    {
        save["CurrHouseID"] = house;
        enterHub();
        EXPECT_EQ(node<Text>("Text_level")->text(), level);
        kill();
    }
}

TEST_F(RoomRoad, AnEarnedRoomOpensOnceOnTheNextVisitWithTheWishOfItsStage)
{
    openRooms(true, false, false);
    enterHub();
    // Takes away the sounds of entering, so that the unlock sound found below must have started
    // during the opening.
    game->sounds().takeStarted();
    EXPECT_TRUE(shows("Image_makeup", "res/house/house_makeup_suo.png"));
    EXPECT_EQ(curtainsOn("Image_makeup"), 1);
    EXPECT_EQ(node("Image_makeup")->findByTag<Node>(lockedCurtainTag), nullptr);
    // The flag is set on entry, while the locked picture still shows: it records that the opening
    // has begun, not that it has ended.
    EXPECT_EQ(store().getBool("MakeupAction"), true);

    game->wait(0.6);
    EXPECT_TRUE(shows("Image_makeup", "res/house/house_makeup.png"));
    EXPECT_THAT(game->sounds().takeStarted(), Contains("effect_roomjiesuo.ogg"));
    EXPECT_THAT(roomsWithGirl(), ElementsAre("Image_makeup"));
    EXPECT_EQ(player().getRandomSubMenuID(), 41);
    auto* girl = node("Image_makeup")->findByTag<Node>(girlTag);
    EXPECT_EQ(girl->position(), Vec2(78, 106));
    EXPECT_EQ(girl->scale(), Vec2(0.7f));

    kill();
    enterHub();
    // The same wait as on the first visit, so an opening that played again would be noticed by its
    // curtain.
    game->wait(0.6);
    EXPECT_EQ(curtainsOn("Image_makeup"), 0);
    EXPECT_TRUE(shows("Image_makeup", "res/house/house_makeup.png"));
}

TEST_F(RoomRoad, RoomsEarnedTogetherOpenTogether)
{
    openRooms(true, true, false);
    enterHub();
    game->wait(0.6);
    EXPECT_TRUE(shows("Image_makeup", "res/house/house_makeup.png"));
    EXPECT_TRUE(shows("Image_dresseup", "res/house/house_dresseup.png"));
    EXPECT_TRUE(shows("Image_photo", "res/house/house_photo_suo.png"));
    // Two rooms open but there is one wish, and it belongs to the later room: 142, where the
    // makeup room alone gives 41.
    EXPECT_EQ(player().getRandomSubMenuID(), 142);
    EXPECT_TRUE(store().getBool("MakeupAction") && store().getBool("DressAction"));
}

TEST_F(RoomRoad, ALockedRoomAnswersWithOneTipAndNoEntrySound)
{
    enterHub();
    game->sounds().takeStarted();
    tap("Image_makeup");
    EXPECT_TRUE(isOpen(WINDOW_ID_UNLOCK_TIP));
    EXPECT_THAT(game->sounds().takeStarted(), Not(Contains("effect_chooseroom.ogg")));
    // An open room brings up the loading screen after about half a second; waiting twice that
    // shows that none was scheduled.
    game->wait(1);
    EXPECT_FALSE(isOpen(WINDOW_ID_LOADING));
}

TEST_F(RoomRoad, AnOpenRoomIsPressedOnceAndLeadsToTheLoadingScreen)
{
    const struct
    {
        const char* room;
        const char* pressed;
        EGameRoom chosen;
        // What getifchaping() must return right after the tap: false for the spa, true for the
        // photo room.
        bool owesAd;
    } doors[] = {
        {"Image_spa", "res/house/house_spa_dianji.png", EGameRoom_Spa, false},
        {"Image_photo", "res/house/house_photo_dianji.png", EGameRoom_Camera, true},
    };
    openRooms(true, true, true);
    // With the openings marked as shown, the rooms are plainly open on entry and can be tapped at
    // once.
    save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
    for (const auto& door : doors)
    {
        SCOPED_TRACE(door.room);
        enterHub();
        game->sounds().takeStarted();
        tap(door.room);
        EXPECT_THAT(game->sounds().takeStarted(), Contains("effect_chooseroom.ogg"));
        EXPECT_TRUE(shows(door.room, door.pressed));
        // The room is disabled by the tap itself, not when loading starts, so a second tap in the
        // half second between cannot enter again.
        EXPECT_FALSE(node<Widget>(door.room)->isEnabled());
        EXPECT_EQ(player().getCurrRoomType(), door.chosen);
        EXPECT_EQ(player().getifchaping(), door.owesAd);
        game->wait(0.4);
        EXPECT_FALSE(isOpen(WINDOW_ID_LOADING));
        game->wait(0.2);
        EXPECT_TRUE(isOpen(WINDOW_ID_LOADING));
        kill();
    }
}

TEST_F(RoomRoad, TheFirstPhotoGivesTheSecondHouseOnce)
{
    for (const bool fromHud : {false, true})
    {
        SCOPED_TRACE(fromHud);
        // The first round stores the house as given and uses up its flags; left in the save, they
        // would spoil the second round.
        save.clear();
        openRooms(true, true, true);
        save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
        save["IsShowBAOXIANG"] = true;
        save["LIANGXU_DIAN"] = fromHud;
        enterHub();
        // Reached through the HUD bar, the news comes at once and the back key waits for it.
        EXPECT_EQ(store().getBool("IsFANHUI"), fromHud);
        if (fromHud)
        {
            // While IsFANHUI is set the key does nothing; without the block it would lead to the
            // home scene.
            game->press(Key::Back);
            EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
        }
        // Entering the hub uses the flag up, so a later visit is not taken for one through the HUD
        // bar.
        EXPECT_FALSE(store().getBool("LIANGXU_DIAN"));
        EXPECT_TRUE(store().getBool("XIANSHIlucky"));

        game->wait(0.6);
        EXPECT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
        // House 164 follows the first house, 163. It is stored as owned in the same step that
        // clears IsShowBAOXIANG, the flag that asks for the gift, so the house is not announced
        // twice.
        EXPECT_TRUE(store().getBool("SubmenuItem164"));
        EXPECT_TRUE(store().getBool("NEWHOUSE_DONG"));
        EXPECT_FALSE(store().getBool("IsShowBAOXIANG"));
        EXPECT_TRUE(node("Button_houselevel")->findChild<Node>("Image_dot_0")->isVisible());

        // The block on the back key is lifted by 3.6 s after entry, counting the wait above.
        game->wait(3);
        EXPECT_FALSE(store().getBool("IsFANHUI"));
        kill();
    }
}

// Killed while the free house is announced, the game keeps the back key's block in its save; the next hub,
// with nothing left to announce, lifts it, or the key would stay dead in the hub for good.
TEST_F(RoomRoad, AKillDuringTheFreeHouseLeavesTheBackKeyWorking)
{
    openRooms(true, true, true);
    save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
    save["IsShowBAOXIANG"] = true;
    save["LIANGXU_DIAN"] = true;
    enterHub();
    game->wait(0.6);
    ASSERT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
    kill();
    // The store belonged to the run that was killed, so the flag is read from what that run left
    // in `save`. A missing key would throw here.
    ASSERT_TRUE(std::get<bool>(save.at("IsFANHUI")));

    // IsShowBAOXIANG was cleared when the house was announced, so this hub has no news that would
    // lift the block later; it must do so on entry.
    enterHub();
    EXPECT_FALSE(store().getBool("IsFANHUI"));
    game->press(Key::Back);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

TEST_F(RoomRoad, AfterTheStartTapTheFreeHouseWaitsForTheGirlChooserBehindAMask)
{
    save["SigninDays"] = 7;
    openRooms(true, true, true);
    save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
    save["IsShowBAOXIANG"] = true;
    save["LIANGXU_DIAN"] = true;
    enterHub(true);
    // Longer than the 0.6 s within which the news comes on a visit without the chooser.
    game->wait(1);
    EXPECT_FALSE(isOpen(WINDOW_ID_CONGRATULATION));

    player().setStaris(false);
    notifications().post("ACTION_HOUSE");
    // The mask is up as soon as the notice is posted, before the congratulation opens, so the hub
    // cannot be touched in between.
    EXPECT_NE(hub()->findByTag<Node>(999), nullptr);
    EXPECT_TRUE(store().getBool("IsFANHUI"));
    game->wait(0.6);
    EXPECT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
    game->wait(3);
    EXPECT_EQ(hub()->findByTag<Node>(999), nullptr);
}

TEST_F(RoomRoad, TheGirlChooserClosingWithNothingPendingChangesNothing)
{
    openRooms(true, true, true);
    save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
    enterHub();
    game->wait(1);
    // Both the girl's room and her wish are kept for comparison, since a notice handled twice
    // could move her or draw another item.
    const auto girls = roomsWithGirl();
    const int item = player().getRandomSubMenuID();
    notifications().post("ACTION_HOUSE");
    game->wait(1);
    EXPECT_EQ(roomsWithGirl(), girls);
    EXPECT_EQ(player().getRandomSubMenuID(), item);
}

TEST_F(RoomRoad, TheRateRequestComesOnEveryThirdVisitUntilThePlayerRatesOrSaysNever)
{
    // This entrance is the first visit, so the loop starts at 2 and the request falls on visits 3
    // and 6.
    enterHub();
    std::vector<bool> asked{isOpen(WINDOW_ID_VIDEO)};
    for (int visit = 2; visit <= 6; ++visit)
    {
        enterAgain();
        asked.push_back(isOpen(WINDOW_ID_VIDEO));
    }
    EXPECT_THAT(asked, ElementsAre(false, false, true, false, false, true));

    // The value -1 stops the counting for good; three more visits span a whole cycle, so one of
    // them would otherwise have asked.
    player().setCurrMoveInHouseSum(-1);
    for (int visit = 0; visit < 3; ++visit)
    {
        enterAgain();
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    }

    kill();
    // The flag is put into the save between two runs, so it has to survive a launch to work.
    save["IsIgnoreRate"] = true;
    enterHub();
    for (int visit = 0; visit < 3; ++visit)
    {
        enterAgain();
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    }
}
