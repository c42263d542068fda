// The play scene: its three layers, its rooms, its replay and its end.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Storage/Store.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// A form that holds the make-up room's id, so that the factory opens no make-up room while it is there.
class Squatter : public Form
{
public:
    // Takes the make-up room's window id and has nothing else of a room.
    Squatter() : Form(WINDOW_ID_MAKEUP) {}
};

class PlayScene : public RoomTest
{
};

} // namespace

TEST_F(PlayScene, TheSpaStandsInFrontOfTheGirlInFrontOfTheBackgroundAndEveryToolStartsUnused)
{
    launch();
    // Marks left from before the room is entered. Entering must clear them, and the loop further
    // down checks the whole range of tools, not just these three.
    for (int id : {0, 7, 44})
        player().setItemUse(id, EItemUseType_Complete);
    enterRoom();

    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->getBgForm(), background());
    EXPECT_EQ(scene()->getPersonLayer(), girl());
    EXPECT_EQ(scene()->getGameForm(), spa());
    EXPECT_EQ(background()->zOrder(), GameScene::backgroundZOrder);
    EXPECT_EQ(girl()->zOrder(), GameScene::personZOrder);
    EXPECT_EQ(spa()->zOrder(), GameScene::roomFormZOrder);
    EXPECT_EQ(spa()->tag(), GameScene::spaFormTag);
    for (int id = 0; id < gameItemTypeCount; ++id)
        EXPECT_EQ(player().getItemUse(id), EItemUseType_None) << id;

    // She stands at the spa's place, with her wish made but hidden until its page.
    EXPECT_EQ(girl()->getUpperPanel()->position(),
              Vec2(KIV_ROLE_VECSPAPOS.x * KIV_SCALE_X, KIV_ROLE_VECSPAPOS.y * KIV_SCALE_Y));
    EXPECT_EQ(girl()->getLowerPanel()->scale(), Vec2(KIV_ROLE_SCALE_SPA));
    ASSERT_NE(girl()->getPaoPao(), nullptr);
    EXPECT_FALSE(girl()->getPaoPao()->isVisible());
    EXPECT_FALSE(spa()->getSubMenuPanel()->isVisible());
    EXPECT_GT(targetsOnGirl(), 0);
    EXPECT_THAT(sounds(), Contains("hi.ogg"));
    // Entering the scene fills in the hooks. The last test checks that leaving empties them again.
    EXPECT_TRUE(bool(playSceneHooks().changeRoom));
}

TEST_F(PlayScene, EveryTargetOnTheGirlIsGivenToEachToolThatItsRecordNames)
{
    enterRoom();
    // Guards the test itself: if no target named more than one tool, the loop could pass without
    // trying the sharing at all.
    int sharedTargets = 0;
    for (Node* panel : {girl()->getUpperPanel(), girl()->getLowerPanel()})
        for (const Ptr<Node>& child : panel->children())
        {
            auto* target = dynamic_cast<MonsterBase*>(child.get());
            if (!target)
                continue;
            const std::vector<int>& tools = target->getMonster()->getMItemType();
            sharedTargets += tools.size() > 1;
            for (int id : tools)
            {
                // A record may name a tool that the spa doesn't have, and that one is passed over.
                if (ItemBase* tool = spa()->getItem(id))
                {
                    EXPECT_THAT(tool->getMonsterWidgets(), Contains(target)) << id;
                }
            }
        }
    EXPECT_GT(sharedTargets, 0);
}

TEST_F(PlayScene, ARoomThatIsNoneOfTheFourOrCannotOpenYetBuildsTheSpa)
{
    // The first two are no rooms at all, while the third is a real one whose form is kept from
    // opening. The outcome must be the same for the three.
    for (int room : {-1, 7, int(EGameRoom_Makeup)})
    {
        enterRoom(EGameRoom(room));
        // Declared outside the branch so that the squatter still holds the id while the checks
        // below run.
        Ptr<Form> squatter;
        if (room == EGameRoom_Makeup)
        {
            // The play scene is built again for the make-up room, which cannot open beside the squatter.
            squatter = create<Squatter>();
            player().setCurrRoomType(EGameRoom_Makeup);
            SceneManager::instance()->onStatusChanged(ESceneID_Select);
            game->step();
            SceneManager::instance()->onStatusChanged(ESceneID_Game);
            game->step();
        }
        EXPECT_EQ(scene()->getGameForm(), spa()) << room;
        ASSERT_NE(spa(), nullptr) << room;
        EXPECT_NE(spa()->getMenuControl(), nullptr) << room;
        EXPECT_EQ(background()->getRoomPanel()->name(), "Panel_Spa") << room;
        // The player's room is put right as well. Were it left at the room asked for, later steps
        // would act for a room that isn't on screen.
        EXPECT_EQ(player().getCurrRoomType(), EGameRoom_Spa) << room;
        // Gives the id back. The move to the make-up room that follows would otherwise be refused,
        // as in the next test.
        squatter = nullptr;
        // She leaves it as she leaves the spa: its screen goes, and her own hair comes back.
        listenTo({"UPDATE_HAIR"});
        playSceneHooks().changeRoom(EGameRoom_Makeup);
        game->step();
        EXPECT_EQ(spa(), nullptr) << room;
        EXPECT_THAT(takeHeard(), ElementsAre("UPDATE_HAIR")) << room;
        kill();
    }
}

TEST_F(PlayScene, MovingOnToARoomThatCannotOpenLeavesTheSpaAsItWas)
{
    enterRoom();
    listenTo({"UPDATE_HAIR"});
    SpaForm* before = spa();
    BgForm* backgroundBefore = background();
    // Kept to the end of the test, so the make-up room can't open at any point in it.
    const Ptr<Form> squatter(create<Squatter>());
    playSceneHooks().changeRoom(EGameRoom_Makeup);
    game->step();

    EXPECT_EQ(spa(), before);
    EXPECT_EQ(background(), backgroundBefore);
    EXPECT_EQ(scene()->getGameForm(), before);
    EXPECT_EQ(player().getCurrRoomType(), EGameRoom_Spa);
    // The hair notice belongs to leaving the spa, so its absence shows that the move was given up
    // before the spa began to close.
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(PlayScene, AReplayBuildsTheRoomAndItsTargetsAnewAndForgetsWhatTheToolsDid)
{
    enterRoom();
    // Taken before the replay and compared after it: a higher count would mean that old targets
    // stayed on her beside the new ones, a lower one that some were not built again.
    const int targets = targetsOnGirl();
    player().setItemUse(3, EItemUseType_Used);
    spa()->RightBtnCallBackFunc();
    game->wait(0.5);

    scene()->resetGame();
    game->step();
    ASSERT_NE(spa(), nullptr);
    EXPECT_EQ(spa()->getCurrentPage(), 0);
    EXPECT_EQ(player().getItemUse(3), EItemUseType_None);
    EXPECT_EQ(targetsOnGirl(), targets);
    EXPECT_EQ(scene()->getGameForm(), spa());
}

// The well-done panel's replay, by touch: the panel shrinks away over the room as it was, and then the room
// is built again, with no result asked for and the room not counted as finished.
TEST_F(PlayScene, TheWellDonePanelsReplayShrinksAwayAndThenBuildsTheRoomAgain)
{
    enterRoom();
    listenTo({notices::resultScreenDue});
    // Weak, so that the end of the old spa can be seen. A plain pointer could match a new spa
    // built at the same address.
    const Weak<SpaForm> oldSpa(spa());
    WellDoneForm* panel = UIFactory::instance()->showWellDoneForm();
    ASSERT_NE(panel, nullptr);
    scene()->addChild(panel, 5);
    game->step();
    Node* replay = panel->findBelow("Button_return");
    ASSERT_NE(replay, nullptr);
    game->tap(replay->worldBox().center());
    // Still within the shrinking: the panel is there and the spa is the old one. Half a second
    // later both have gone and a new spa stands in the scene.
    game->wait(0.2);
    EXPECT_NE(find(WINDOW_ID_WELLDONE), nullptr);
    EXPECT_EQ(spa(), oldSpa.lock());

    game->wait(0.5);
    EXPECT_EQ(find(WINDOW_ID_WELLDONE), nullptr);
    EXPECT_EQ(oldSpa.lock(), nullptr);
    ASSERT_NE(spa(), nullptr);
    EXPECT_EQ(scene()->getGameForm(), spa());
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(store().getInt(keys::achievementProgress(EAchievementType_SpaFinished)), 0);
}

TEST_F(PlayScene, LeavingThePlaySceneLetsGoOfTheTargetsAndTheHooks)
{
    enterRoom();
    SceneManager::instance()->onStatusChanged(ESceneID_Select);
    game->step(2);
    // The spa's target records are let go with the scene, so asking for them gives null until they
    // are loaded again.
    EXPECT_EQ(player().getMonsterList()->getMonsterType(EGameRoom_Spa), nullptr);
    EXPECT_FALSE(bool(playSceneHooks().changeRoom));
    EXPECT_EQ(find(WINDOW_ID_SPA), nullptr);
}
