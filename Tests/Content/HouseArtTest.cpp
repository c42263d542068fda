#include "BakedSizes.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

namespace tests
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

// The sizes that the hub is laid out against. The looks of one room replace each other, so they share one.
const std::vector<BakedSize> houseMeasures{
    {"res/house/building_163", 600, 700},
    {"res/house/building_164", 600, 700},
    {"res/house/building_165", 600, 700},
    {"res/house/building_169", 600, 700},
    {"res/house/icon_house_163", 200, 200},
    {"res/house/icon_house_169", 200, 200},
    {"res/house/house_spa", 260, 220},
    {"res/house/house_spa_dianji", 260, 220},
    {"res/house/house_makeup", 260, 220},
    {"res/house/house_makeup_suo", 260, 220},
    {"res/house/house_makeup_dianji", 260, 220},
    {"res/house/house_dresseup", 260, 220},
    {"res/house/house_dresseup_suo", 260, 220},
    {"res/house/house_dresseup_dianji", 260, 220},
    {"res/house/house_photo", 260, 220},
    {"res/house/house_photo_suo", 260, 220},
    {"res/house/house_photo_dianji", 260, 220},
    {"res/house/house_girl_1", 150, 250},
    {"res/house/house_girl_3", 150, 250},
    {"res/house/house_bg", 640, 960},
    {"res/house/house_dizuo", 640, 120},
    {"res/house/house_role_ring", 136, 136},
    {"res/house/house_level_badge", 52, 52},
    {"res/common/common_demand", 152, 120},
    {"res/common/fuse_xuanze_02", 110, 110},
    {"res/items/mission_157", 96, 96},
    {"res/items/mission_41", 96, 96},
    {"res/items/mission_142", 96, 96},
    {"res/items/icon_142", 150, 150},
};

int distance(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

TEST(HousePictures, HaveTheSizesThatTheHubIsLaidOutFor)
{
    expectBakedSizes(houseMeasures);
}

class HouseSheetTest : public GameTest, public testing::WithParamInterface<Size>
{
protected:
    // Lays the house out over the first scene as the hub does: every widget of the root moved with the
    // screen's stretch, and the backdrop stretched with it.
    void show(Size screen)
    {
        setting.size = screen;
        launch();
        kiv::KivLayout::KivLayoutInit();
        _screen = screen;
        _root = loadLayout("house.csb");
        const Vec2 stretch{kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()};
        for (const Ptr<Node>& child : _root->children())
            child->setPosition(child->position() * stretch);
        _root->below<Node>("Image_bg")->setScale(stretch);

        auto* light = create<Skeleton>("res/home/fengmian_guang.json", "res/home/fengmian_guang.atlas");
        light->play("animation", true);
        _root->below<Node>("Panel_guang")->addChild(light);

        // The girl waits in the spa with her wish.
        Node* spa = _root->below<Node>("Image_spa");
        auto* girl = create<Sprite>("res/house/house_girl_1.png");
        girl->setPosition({78, 106});
        girl->setScale(0.7f);
        spa->addChild(girl, 0, 77777);
        auto* sparkles = create<ParticleSystem>("res/effect/effect_bg_star.plist");
        sparkles->setPosition({78, 106});
        spa->addChild(sparkles, 10);
        auto* bubble = create<Sprite>("res/common/common_demand.png");
        bubble->setPosition({159, 266});
        girl->addChild(bubble);
        auto* wish = create<Sprite>("res/items/mission_157.png");
        wish->setPosition({76, 52});
        wish->setScale(0.9f);
        bubble->addChild(wish);

        // The closed rooms, each behind its curtain where the hub puts it.
        for (const auto& [room, lift, mirrored] : {std::tuple{"Image_makeup", 20.0f, false},
                                                   {"Image_dresseup", 37.0f, true},
                                                   {"Image_photo", 0.0f, false}})
        {
            Node* picture = _root->below<Node>(room);
            auto* curtain = create<Skeleton>("res/house/lianzi.json", "res/house/lianzi.atlas");
            curtain->setPosition({picture->size().width / 2, picture->size().height / 2 + lift});
            if (mirrored)
                curtain->setScaleX(-1);
            curtain->play("animation2", true);
            picture->addChild(curtain, 0, 10);
            _curtains[room] = curtain;
        }
        director().runningScene()->addChild(_root, 10000);
        game->step(2);
    }

    Bitmap shot(const std::string& moment)
    {
        Bitmap picture = game->screenshot();
        // Set to a folder to look at the house.
        if (const char* folder = std::getenv("LUMI_HOUSE_SHOTS"))
        {
            EXPECT_TRUE(
                picture.savePng(fs::path(folder) / ("house-" + moment + "-" + shapeName(_screen) + ".png")));
        }
        return picture;
    }

    // The colour of the screen at a point of a room, given from its lower left corner.
    Color colourIn(const Bitmap& picture, const std::string& room, Vec2 point) const
    {
        const Vec2 world = _root->below<Node>(room)->toWorld(point);
        const float pixels = picture.width() / KIV_DEFAULT_W;
        return picture.at(int(world.x * pixels), picture.height() - 1 - int(world.y * pixels));
    }

    Size _screen;
    Node* _root = nullptr;
    std::map<std::string, Skeleton*> _curtains;
};

TEST_P(HouseSheetTest, ClosedRoomsAreCurtainedUntilTheirCurtainsPart)
{
    show(GetParam());
    const Bitmap closed = shot("closed");

    // The backdrop reaches every edge, whatever the shape of the screen: it is a pale sky and a pale lawn.
    const int right = closed.width() - 1;
    const int bottom = closed.height() - 1;
    for (const auto& [column, row] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
    {
        const Color pixel = closed.at(column, row);
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 180) << column << ", " << row;
    }

    // Every closed room is hidden by its curtain, left of the padlock, at the top and in the middle; then
    // the curtains part, and the room is seen there as it is without one.
    const std::vector<Vec2> points{{70, 110}, {190, 110}, {70, 170}};
    std::map<std::string, std::vector<Color>> behind;
    for (auto& [room, curtain] : _curtains)
        for (const Vec2& point : points)
            behind[room].push_back(colourIn(closed, room, point));
    // As the hub opens a room: the curtain parts and the room bursts into stars; and the house changes with
    // a fountain of sparkles rising up the screen.
    for (auto& [room, curtain] : _curtains)
    {
        curtain->play("animation");
        Node* picture = _root->below<Node>(room);
        auto* burst = create<ParticleSystem>("res/house/effect_fangjianjiesuo.plist");
        burst->setPosition({picture->size().width / 2, picture->size().height / 2});
        picture->addChild(burst, 10);
    }
    auto* fountain = create<ParticleSystem>("res/effect/effect_choiceroom.plist");
    fountain->setPosition({KIV_DEFAULT_W / 2, KIV_DEFAULT_H / 5});
    director().runningScene()->addChild(fountain, 10001);
    fountain->run(moveTo(2, {KIV_DEFAULT_W / 2, KIV_DEFAULT_H}));
    game->step(24);
    shot("opening");
    game->step(126);
    fountain->removeFromParent();
    const Bitmap parted = shot("parted");
    for (auto& [room, curtain] : _curtains)
    {
        curtain->setVisible(false);
    }
    game->step(1);
    const Bitmap bare = game->screenshot();
    for (auto& [room, curtain] : _curtains)
    {
        SCOPED_TRACE(room);
        for (size_t index = 0; index < points.size(); ++index)
        {
            const Vec2& point = points[index];
            const Color room_ = colourIn(bare, room, point);
            EXPECT_GT(distance(behind[room][index], room_), 60) << "closed at " << point.x << ", " << point.y;
            EXPECT_LT(distance(colourIn(parted, room, point), room_), 24)
                << "parted at " << point.x << ", " << point.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseSheetTest, testing::ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });

} // namespace tests
