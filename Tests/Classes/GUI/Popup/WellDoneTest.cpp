#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Storage/Store.h"
#include "SharedPopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class WellDone : public SharedPopupTest
{
protected:
    void SetUp() override
    {
        SharedPopupTest::SetUp();
        listenTo({"ENotify_Jiesuan_Form"});
    }

    WellDoneForm* openPanel() { return open(UIFactory::instance()->showWellDoneForm(), 5); }

    static void useTools(int count)
    {
        player().initUseArr();
        for (int tool = 0; tool < count; ++tool)
            player().setItemUse(tool * 3, tool % 2 ? EItemUseType_Complete : EItemUseType_Used);
    }

    static int progress(EAchievementType type) { return store().getInt(keys::achievementProgress(type)); }
};

} // namespace

// A visit counts once its second tool has been used, and each opening of the panel counts it again.
TEST_F(WellDone, CountsABusyVisitOncePerPanelForItsRoom)
{
    const struct
    {
        EGameRoom room;
        int toolsUsed;
        EAchievementType counted;
        int added;
    } cases[] = {
        {EGameRoom_Spa, 0, EAchievementType_SpaVisits, 0},
        {EGameRoom_Spa, 1, EAchievementType_SpaVisits, 0},
        {EGameRoom_Spa, 2, EAchievementType_SpaVisits, 1},
        {EGameRoom_Makeup, 5, EAchievementType_MakeupVisits, 1},
        {EGameRoom_Dress, 3, EAchievementType_DressVisits, 1},
    };
    for (const auto& visit : cases)
    {
        SCOPED_TRACE(testing::Message() << visit.room << " " << visit.toolsUsed);
        player().setCurrRoomType(visit.room);
        useTools(visit.toolsUsed);
        const int spa = progress(EAchievementType_SpaVisits);
        const int counted = progress(visit.counted);
        for (int opening = 1; opening <= 2; ++opening)
        {
            openPanel();
            EXPECT_EQ(progress(visit.counted), counted + opening * visit.added);
            director().runningScene()->removeChild(UIManager::instance()->findForm(WINDOW_ID_WELLDONE));
            game->step();
        }
        if (visit.counted != EAchievementType_SpaVisits)
        {
            EXPECT_EQ(progress(EAchievementType_SpaVisits), spa);
        }
    }
    // The photo studio has no visits to count.
    player().setCurrRoomType(EGameRoom_Camera);
    useTools(4);
    const int before[] = {progress(EAchievementType_SpaVisits), progress(EAchievementType_MakeupVisits),
                          progress(EAchievementType_DressVisits)};
    openPanel();
    EXPECT_THAT(
        (std::vector<int>{progress(EAchievementType_SpaVisits), progress(EAchievementType_MakeupVisits),
                          progress(EAchievementType_DressVisits)}),
        ElementsAreArray(before));
}

// The cheer: confetti, rays that turn behind the panel, the voice; the third promotion stays hidden.
TEST_F(WellDone, CheersAtOnce)
{
    WellDoneForm* panel = openPanel();
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("well_done")));
    EXPECT_EQ(UIFactory::instance()->showWellDoneForm(), nullptr);
    Node* confettiPanel = panel->findBelow("Panel_sahua");
    ASSERT_NE(confettiPanel, nullptr);
    EXPECT_THAT(confettiPanel->children(), Contains(Truly([](const Ptr<Node>& child) {
                    return dynamic_cast<ParticleSystem*>(child.get()) != nullptr;
                })));
    EXPECT_FALSE(panel->findBelow("Button_dev")->isVisible());
    EXPECT_FALSE(panel->findBelow("Panel_Na")->isVisible());
    Node* rays = panel->findBelow("Image_bg")->findBelow("Image_1");
    ASSERT_NE(rays, nullptr);
    const float before = rays->rotation();
    game->wait(0.5);
    EXPECT_NE(rays->rotation(), before);
}

// Next asks the room for its result while the panel is still up, and counts the room as finished only once
// the panel has gone.
TEST_F(WellDone, NextLeadsToTheResultAndThenCountsTheRoom)
{
    player().setCurrRoomType(EGameRoom_Makeup);
    openPanel();
    int finishedWhenHeard = -1;
    bool openWhenHeard = false;
    engine::Ref listener;
    notifications().observe(&listener, "ENotify_Jiesuan_Form", [&](Payload) {
        finishedWhenHeard = progress(EAchievementType_MakeupFinished);
        openWhenHeard = isOpen(WINDOW_ID_WELLDONE);
    });
    tap(WINDOW_ID_WELLDONE, "Button_next");
    notifications().forget(&listener);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"ENotify_Jiesuan_Form"});
    EXPECT_TRUE(openWhenHeard);
    EXPECT_EQ(finishedWhenHeard, 0);
    EXPECT_FALSE(isOpen(WINDOW_ID_WELLDONE));
    EXPECT_EQ(progress(EAchievementType_MakeupFinished), 2);
    EXPECT_THAT(takeHostCalls(), Contains("hideNativeAd"));
}

// Close goes back to the room as it was: nothing is asked or counted, and the tools keep their use.
TEST_F(WellDone, CloseLeavesTheRoomAsItWas)
{
    player().setCurrRoomType(EGameRoom_Spa);
    useTools(2);
    openPanel();
    tap(WINDOW_ID_WELLDONE, "Button_close");
    EXPECT_TRUE(isOpen(WINDOW_ID_WELLDONE));
    game->wait(0.6);
    EXPECT_FALSE(isOpen(WINDOW_ID_WELLDONE));
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(progress(EAchievementType_SpaFinished), 0);
    EXPECT_EQ(player().getItemUse(3), EItemUseType_Complete);
}

// A finger that slides off a button clicks and squashes it, and does nothing more.
TEST_F(WellDone, SlidingOffAButtonDoesNothing)
{
    openPanel();
    takeSounds();
    Node* next = shown(WINDOW_ID_WELLDONE, "Button_next");
    ASSERT_NE(next, nullptr);
    game->down(next->toWorld(next->size().center()));
    game->moveTo({1, 1}, 0.1);
    game->up();
    game->wait(0.6);
    EXPECT_TRUE(isOpen(WINDOW_ID_WELLDONE));
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("dianji")));
    EXPECT_THAT(takeHeard(), IsEmpty());
}
