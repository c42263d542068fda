#include "BakedSizes.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Tests/GameSupport/GameTest.h"

#include <gmock/gmock.h>

// The studio's pictures: each backdrop that the shelf offers has its studio picture, its shooting picture and
// its icon, at the sizes that its place on the girl's screen was worked out for, and the controls and the
// cover fit their layouts.

namespace tests
{

using namespace testing;

namespace
{

constexpr int backdropTool = 43;
/// The authored screen, with room above and below for a tall one.
constexpr int sceneWidth = 640;
constexpr int sceneHeight = 1520;

class StudioArt : public LaunchedGameTest
{
};

} // namespace

TEST_F(StudioArt, EveryBackdropOnTheShelfHasItsTwoScenesAndItsIcon)
{
    const Item* backdrops = player().getItemList()->getItemByID(backdropTool);
    ASSERT_NE(backdrops, nullptr);
    EXPECT_THAT(backdrops->getIconResID(), UnorderedElementsAre(185, 186, 187, 188, 189, 190));
    std::vector<BakedSize> sizes;
    int free = 0;
    for (const int id : backdrops->getIconResID())
    {
        const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->getRoom(), EGameRoom_Camera) << id;
        free += entry->getSLock() == ESubMenuLock_Free;
        const std::string scene = entry->getSImage();
        sizes.push_back({scene + "2", sceneWidth, sceneHeight});
        sizes.push_back({scene + "1", sceneWidth, sceneHeight});
        std::string icon = entry->getSIcon();
        sizes.push_back({icon.substr(0, icon.size() - 4), 100, 100});
    }
    expectBakedSizes(sizes);
    // The first on the shelf is free, and so is about a third of them; the social gift keeps its price.
    EXPECT_EQ(
        player().getItemSubMenuList()->getItemSubMenuByID(backdrops->getIconResID().front())->getSLock(),
        ESubMenuLock_Free);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(player().getItemSubMenuList()->getItemSubMenuByID(185)->getSPrice(), 300);
}

TEST_F(StudioArt, TheControlsAndTheCoverHaveTheSizesTheirLayoutsCountOn)
{
    expectBakedSizes({
        {"res/camera/viewfinder", 640, 960},
        {"res/camera/zoom_rail", 80, 330},
        {"res/camera/zoom_scale", 60, 311},
        {"res/camera/zoom_pointer", 24, 24},
        {"res/camera/camera_zazhi_di", 520, 780},
        {"res/camera/cover_top", 500, 112},
        {"res/camera/cover_lines", 500, 240},
        {"res/camera/photo_frame", 540, 860},
    });
}

} // namespace tests
