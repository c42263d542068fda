#include "Engine/Render/Bitmap.h"
#include "Engine/Render/RenderTexture.h"
#include "RoomTest.h"

using namespace engine;
using namespace tests;

namespace
{

class BgFormTest : public RoomTest
{
protected:
    static Node* backdrop(int n) { return background()->getRootNode()->child("Panel_" + std::to_string(n)); }
    static Bitmap picture() { return background()->getPictureRender()->read(); }
};

} // namespace

// A photo taken over the result screen shows the room alone; the result backdrop is back a moment later,
// unless the result has gone meanwhile.
TEST_F(BgFormTest, APhotoLeavesTheResultBackdropOut)
{
    enterRoom(EGameRoom_Spa);
    const Bitmap room = picture();
    background()->setJiesuanBg(1, true);
    ASSERT_TRUE(backdrop(1)->isShown());

    const Bitmap overResult = picture();
    EXPECT_FALSE(backdrop(1)->isVisible());
    EXPECT_TRUE(overResult.pixels() == room.pixels());
    game->wait(0.05);
    EXPECT_TRUE(backdrop(1)->isShown());
    EXPECT_TRUE(background()->isJiesuanBgShown());

    picture();
    background()->setJiesuanBg(1, false);
    game->wait(0.05);
    EXPECT_FALSE(backdrop(1)->isVisible());
}
