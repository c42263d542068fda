#include "Classes/GUI/Form/Room/CameraForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/SoundMapping.h"
#include "Classes/StoredKeys.h"
#include "Engine/Render/Texture.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/ScrollView.h"
#include "RoomTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr const char* zoomSound = "effect_niujingtou.ogg";
/// The first achievement that counts photos.
constexpr int firstPhotoAchievement = 11;

class CameraFormTest : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom(EGameRoom_Camera);
        sounds();
    }

    static CameraForm* studio() { return dynamic_cast<CameraForm*>(find(WINDOW_ID_CAMERA)); }
    static Node* named(std::string_view name) { return studio()->getRootNode()->findBelow(name); }

    void tapNode(std::string_view name) { game->tap(named(name)->worldBox().center()); }
    void toShooting()
    {
        tapNode("Button_danfan");
        game->step();
    }
    /// A finger on the zoom gauge's list, moved by that much in that time and held there for a while.
    void dragZoom(float dy, double seconds, double held = 0)
    {
        const Vec2 start = studio()->getZoomList()->worldBox().center();
        game->down(start);
        game->moveTo(start + Vec2(0, dy), seconds);
        game->wait(held);
        game->up();
    }

    static Vec2 girlPlace() { return girl()->getUpperPanel()->position(); }
    static float girlScale() { return girl()->getUpperPanel()->scale().x; }
    static float backdropScale() { return background()->getShootingImage()->scale().x; }
    int magazines() const
    {
        int count = 0;
        for (const Ptr<Node>& child : director().runningScene()->children())
            count += dynamic_cast<Form*>(child.get()) &&
                     static_cast<Form*>(child.get())->getFormId() == WINDOW_ID_MAGAZINE;
        return count;
    }
};

} // namespace

// The studio opens on its own view: the shelf of backdrops, the camera and the house button; the HUD's
// hub and room buttons and its arrows are hidden.
TEST_F(CameraFormTest, OpensOnTheStudioWithItsBackdrops)
{
    ASSERT_NE(studio(), nullptr);
    EXPECT_TRUE(studio()->getStudioPanel()->isShown());
    EXPECT_FALSE(studio()->getShootingPanel()->isShown());
    EXPECT_TRUE(background()->getRoomPanel()->isShown());
    EXPECT_FALSE(background()->getShootingPanel()->isShown());
    EXPECT_FALSE(studio()->getRootNode()->findBelow("Button_tocamera") &&
                 studio()->getRootNode()->findBelow("Button_tocamera")->isShown());
    std::vector<int> icons;
    for (const Ptr<Node>& icon : studio()->getSubMenuList()->children())
        icons.push_back(icon->tag());
    EXPECT_THAT(icons, UnorderedElementsAre(185, 186, 187, 188, 189, 190));
}

// A free backdrop goes into both views at once; a locked one is offered first.
TEST_F(CameraFormTest, ABackdropChoiceDressesBothViews)
{
    game->wait(1);
    game->tap(studio()->getSubMenuList()->findByTag(187)->worldBox().center());
    EXPECT_EQ(background()->getBackgroundImage()->picture().texture(),
              loadTexture("res/studio/backdrop_187_2.png"));
    EXPECT_EQ(background()->getShootingImage()->picture().texture(),
              loadTexture("res/studio/backdrop_187_1.png"));
    EXPECT_EQ(find(WINDOW_ID_BUY_TIP), nullptr);

    game->tap(studio()->getSubMenuList()->findByTag(190)->worldBox().center());
    EXPECT_NE(find(WINDOW_ID_BUY_TIP), nullptr);
    EXPECT_EQ(background()->getShootingImage()->picture().texture(),
              loadTexture("res/studio/backdrop_187_1.png"));
}

// The pointer's place on the scale decides the zoom: at the foot of the list the girl is far and the
// backdrop as it is, at its top she is near and the backdrop a fifth larger.
TEST_F(CameraFormTest, TheScaleUnderThePointerSetsTheZoom)
{
    toShooting();
    EXPECT_FALSE(background()->getRoomPanel()->isVisible());
    EXPECT_TRUE(background()->getShootingPanel()->isShown());
    const Vec2 studioScale = background()->getBackgroundImage()->scale();
    const struct
    {
        ScrollEdge edge;
        float pointerY;
        Vec2 place;
        float scale, backdrop;
    } ends[] = {
        {ScrollEdge::Top, 199, {320, 240}, 0.95f, 1.2f},
        {ScrollEdge::Bottom, 54, {320, 730}, 0.25f, 1.0f},
    };
    for (const auto& end : ends)
    {
        studio()->getZoomList()->jumpTo(end.edge);
        EXPECT_NEAR(studio()->getPointerPosition().y, end.pointerY, 0.01);
        EXPECT_NEAR(girlScale(), end.scale, 1e-4);
        EXPECT_NEAR(girlPlace().y, end.place.y * KIV_SCALE_Y, 0.01);
        EXPECT_NEAR(backdropScale(), end.backdrop, 1e-4);
    }
    // The zoom is the shooting view's alone.
    EXPECT_EQ(background()->getBackgroundImage()->scale(), studioScale);
    EXPECT_EQ(CameraForm::zoomShare(54), 0);
    EXPECT_EQ(CameraForm::zoomShare(199), 1);
}

// A drag of the gauge zooms with its sound, which stops a moment after the gauge rests; the first drag ever
// puts the hint hand away for good.
TEST_F(CameraFormTest, TheZoomSoundLastsWhileTheGaugeMoves)
{
    toShooting();
    ASSERT_TRUE(studio()->getHintHand()->isVisible());
    const Vec2 start = studio()->getZoomList()->worldBox().center();
    game->down(start);
    game->moveTo(start - Vec2(0, 60), 0.5);
    EXPECT_THAT(sounds(), Contains(zoomSound));
    EXPECT_TRUE(studio()->isZoomSoundPlaying());
    EXPECT_GT(girlScale(), KIV_ROLE_SCALE_DRESSFAR);
    EXPECT_FALSE(studio()->getHintHand()->isVisible());
    EXPECT_TRUE(game->store().getBool(keys::zoomHintUsed));
    // The finger rests on the gauge: the first check still sees the move, the next one stops the sound.
    game->wait(0.1);
    EXPECT_TRUE(studio()->isZoomSoundPlaying());
    game->wait(0.35);
    EXPECT_FALSE(studio()->isZoomSoundPlaying());
    game->up();

    // The next visit shows no hand.
    scene()->removeFromParent();
    enterRoom(EGameRoom_Camera);
    toShooting();
    EXPECT_FALSE(studio()->getHintHand()->isVisible());
}

// A quick double press takes one photo: one flash, one cover, one more towards the photographer's
// achievement, and the hub's new-house hint. A drag after the shot leaves the girl as she was, and the
// studio view comes back behind the cover.
TEST_F(CameraFormTest, TheShutterTakesOnePhotoAndOpensTheCover)
{
    const int before = player().readAchievementID(firstPhotoAchievement);
    toShooting();
    studio()->getZoomList()->jumpTo(ScrollEdge::Top);
    tapNode("Button_paizhao");
    tapNode("Button_paizhao");
    EXPECT_FALSE(studio()->isShutterReady());
    EXPECT_NE(studio()->findByTag(GameForm::flashTag), nullptr);
    EXPECT_TRUE(game->store().getBool(keys::newHouseDue));

    const Vec2 shotPlace = girlPlace();
    dragZoom(80, 0.3);
    EXPECT_EQ(girlPlace(), shotPlace);
    EXPECT_FALSE(studio()->isZoomSoundPlaying());

    game->wait(0.3);
    EXPECT_EQ(magazines(), 1);
    EXPECT_EQ(studio()->findByTag(GameForm::flashTag), nullptr);
    EXPECT_TRUE(studio()->isShutterReady());
    EXPECT_GT(player().readAchievementID(firstPhotoAchievement), before);
    game->wait(0.3);
    EXPECT_TRUE(studio()->getStudioPanel()->isShown());
    EXPECT_TRUE(background()->getRoomPanel()->isShown());
    EXPECT_NEAR(girlScale(), KIV_ROLE_SCALE_DRESSFAR, 1e-4);
    EXPECT_NEAR(backdropScale(), 1, 1e-4);
    EXPECT_FALSE(studio()->isZoomEnabled());
}

// The hint of a new house is not raised again once the house has been given.
TEST_F(CameraFormTest, NoNewHouseHintOnceItWasGiven)
{
    game->store().setBool(keys::newHouseGiven, true);
    toShooting();
    tapNode("Button_paizhao");
    EXPECT_FALSE(game->store().getBool(keys::newHouseDue));
}

// The return button and the house button: back to the studio view at any time, and straight to the hub.
TEST_F(CameraFormTest, ReturnsToTheStudioAndLeavesForTheHubWithoutAQuestion)
{
    toShooting();
    studio()->getZoomList()->jumpTo(ScrollEdge::Top);
    tapNode("Button_return");
    EXPECT_TRUE(studio()->getStudioPanel()->isShown());
    EXPECT_NEAR(girlScale(), KIV_ROLE_SCALE_DRESSFAR, 1e-4);
    EXPECT_NEAR(backdropScale(), 1, 1e-4);

    tapNode("Button_house");
    game->step(2);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
    EXPECT_EQ(find(WINDOW_ID_DIALOG), nullptr);
}
