#include "BakedSizes.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <fmt/core.h>

#include <cstdlib>

// The spa's room and its tool bar, laid out over the first scene as the play scene lays them out.
//
// With LUMI_SPA_SHOTS set to a folder, every page of the bar is written there at each screen size, for
// looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

const std::vector<BakedSize> spaMeasures{
    {"res/spa/spa_bg", 640, 960},
    {"res/spa/spa_menu_bg", 640, 250},
    {"res/spa/spa_submenu_bg", 124, 448},
    {"res/common/common_daojulan_xia_yeshu01", 24, 24},
    {"res/common/common_daojulan_xia_yeshu02", 24, 24},
    {"res/bg/jiesuan_bg_1", 640, 960},
    {"res/bg/jiesuan_bg_2", 640, 960},
};

// The tools of each page of the bar, by tool id; tool k stands in "Image_" k + 1.
const std::vector<std::vector<int>> pages{{0, 1},      {2, 3},       {4, 5},       {6, 7, 8},
                                          {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19}};
constexpr float pageWidth = 640;
constexpr float smallestTouch = 88;
// The HUD's arrows, on the authored screen, and how far they reach from their middles.
const std::vector<Vec2> arrows{{60, 64}, {580, 64}};
constexpr float arrowReach = 50;
// Her face, at scale 1 from the base of her neck: the chin, the top of the brows and half its width.
constexpr float chin = 108;
constexpr float brows = 380;
constexpr float halfFace = 172;

std::string toolName(int id)
{
    return fmt::format("Image_{}", id + 1);
}

std::string slotName(int id)
{
    return fmt::format("Image_di_{}", id + 1);
}

// The girl in the spa's hair, from the layout piece that every screen stands her up from.
Ptr<Node> spaGirl()
{
    const bake::Sources sources(fs::path(LUMI_SOURCE) / "Content");
    bake::Problems problems;
    const bake::Pieces pieces(sources, problems);
    EXPECT_THAT(problems.lines(), IsEmpty());
    const std::string layout =
        pieces.expand(R"({"root": {"piece": "girl", "n": 1, "hair": "res/role/spa_toufa.png"}})");
    return Layout::parse(layout)->root().build(director().windowSize());
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

} // namespace

TEST(SpaRoomPictures, HaveTheSizesThatTheSpaIsLaidOutFor)
{
    expectBakedSizes(spaMeasures);
}

TEST_F(GameTest, SpaLayoutsHaveEveryNodeThatTheSpaReads)
{
    launch();
    const Ptr<Node> spa = loadLayout("spa.csb");
    ASSERT_NE(spa->findChild<Panel>("Panel_menu_bg"), nullptr);
    auto* bar = spa->findChild<Panel>("Panel_daojulan");
    ASSERT_NE(bar, nullptr);
    for (int id = 0; id < 20; ++id)
    {
        SCOPED_TRACE(id);
        auto* tool = bar->findChild<Image>(toolName(id));
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isTouchable());
        EXPECT_NE(bar->findChild<Image>(slotName(id)), nullptr);
    }
    for (const char* bottle : {"Image_xifa_yeti", "Image_hufasu_yeti", "Image_ximiannai_yeti"})
        EXPECT_NE(bar->findChild<Image>(bottle), nullptr) << bottle;

    auto* dots = spa->findChild<Panel>("Panel_star");
    ASSERT_NE(dots, nullptr);
    for (int page = 1; page <= 8; ++page)
        EXPECT_NE(dots->findChild<Image>(fmt::format("Image_{}", page)), nullptr) << page;

    auto* shelf = spa->findChild<Panel>("Panel_submenu_bg");
    ASSERT_NE(shelf, nullptr);
    auto* list = shelf->findChild<ScrollView>("ScrollView_submenu");
    ASSERT_NE(list, nullptr);
    auto* templet = shelf->findChild<Image>("Image_templete");
    ASSERT_NE(templet, nullptr);
    EXPECT_EQ(templet->size().height, 100);
    // The first icon takes the template's place, and a tool's five choices follow it 80 apart, within the
    // list.
    const Rect first = templet->boundingBox();
    EXPECT_LE(first.maxY(), list->boundingBox().maxY());
    EXPECT_GE(first.maxY() - 5 * 80 - 20, list->boundingBox().minY());
    EXPECT_LE(first.size.width, list->size().width);

    // Each room shows only its own panel, and the backdrops only behind a result: all start hidden.
    const Ptr<Node> background = loadLayout("Background.csb");
    auto* room = background->findChild<Panel>("Panel_Spa");
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room->findChild<Image>("Image_bg"), nullptr);
    EXPECT_NE(room->findChild<Panel>("Panel_guang"), nullptr);
    for (const char* panel : {"Panel_Spa", "Panel_1", "Panel_2"})
    {
        ASSERT_NE(background->findChild<Panel>(panel), nullptr) << panel;
        EXPECT_FALSE(background->findChild<Panel>(panel)->isVisible()) << panel;
    }
}

class SpaRoomSheet : public GameTest, public WithParamInterface<Size>
{
protected:
    // The room, the girl, the bar and the HUD, each placed and stretched as the play scene does it.
    void show(Size screen)
    {
        setting.size = screen;
        launch();
        kiv::KivLayout::KivLayoutInit();
        _screen = screen;
        _stretch = {kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()};
        const Ptr<Node> stage = make<Node>();
        director().runningScene()->addChild(stage.get(), 10000);

        const Ptr<Node> background = loadLayout("Background.csb");
        auto* room = background->child<Panel>("Panel_Spa");
        room->setScale(_stretch);
        room->setVisible(true);
        auto* light = room->child<Panel>("Panel_guang");
        light->setPosition(light->position() * _stretch);
        auto* rays = create<Skeleton>("res/home/fengmian_guang.json", "res/home/fengmian_guang.atlas");
        rays->play("animation", true);
        light->addChild(rays);
        stage->addChild(background.get(), 1);

        _girl = spaGirl();
        _girl->setPosition(KIV_ROLE_VECSPAPOS * _stretch);
        _girl->setScale(KIV_ROLE_SCALE_SPA);
        stage->addChild(_girl.get(), 2);

        _spa = loadLayout("spa.csb");
        auto* tray = _spa->child<Panel>("Panel_menu_bg");
        tray->setPosition(tray->position() * _stretch);
        tray->setScale(_stretch);
        _bar = _spa->child<Panel>("Panel_daojulan");
        _barY = _bar->position().y * _stretch.y;
        _dots = _spa->child<Panel>("Panel_star");
        _dots->setPosition(_dots->position() * _stretch);
        _shelf = _spa->child<Panel>("Panel_submenu_bg");
        _shelf->setPosition(_shelf->position() * _stretch);
        stage->addChild(_spa.get(), 3);

        _hud = loadLayout("menu.csb");
        for (const Ptr<Node>& child : _hud->children())
            child->setPosition(child->position() * _stretch);
        // The bar as a room shows it: the way on to the next room and the offers come later.
        _hud->child("Panel_1")->setVisible(false);
        for (const char* button : {"Button_todress", "Button_tomakeup", "Button_tocamera"})
            _hud->below(button)->setVisible(false);
        _hud->child("Button_left")->setVisible(false);
        stage->addChild(_hud.get(), 4);
    }

    // Slides the bar to a page, as the page turns leave it.
    void turnTo(int page)
    {
        _bar->setPosition({(KIV_DEFAULT_W - pageWidth) / 2 - pageWidth * float(page), _barY});
        for (int dot = 0; dot < 8; ++dot)
            _dots->child<Image>(fmt::format("Image_{}", dot + 1))
                ->setPicture(dot == page ? "res/common/common_daojulan_xia_yeshu01.png"
                                         : "res/common/common_daojulan_xia_yeshu02.png");
        _shelf->setVisible(page == 5);
        _hud->child("Button_left")->setVisible(page > 0);
        game->step(2);
    }

    void shot(const std::string& moment)
    {
        const Bitmap picture = game->screenshot();
        if (const char* folder = std::getenv("LUMI_SPA_SHOTS"))
        {
            EXPECT_TRUE(
                picture.savePng(fs::path(folder) / ("spa-" + moment + "-" + shapeName(_screen) + ".png")));
        }
    }

    // Her face on the screen, from the chin to the brows.
    Rect face() const
    {
        const Vec2 low = _girl->toWorld({-halfFace, chin});
        const Vec2 high = _girl->toWorld({halfFace, brows});
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    Size _screen;
    Vec2 _stretch;
    Ptr<Node> _girl;
    Ptr<Node> _spa;
    Ptr<Node> _hud;
    Panel* _bar = nullptr;
    float _barY = 0;
    Panel* _dots = nullptr;
    Panel* _shelf = nullptr;
};

TEST_P(SpaRoomSheet, EachPageShowsOnlyItsOwnToolsClearOfHerFaceAndTheArrows)
{
    show(GetParam());
    const Rect window({}, Size{KIV_DEFAULT_W, KIV_DEFAULT_H});
    for (size_t page = 0; page < pages.size(); ++page)
    {
        SCOPED_TRACE(fmt::format("page {}", page));
        turnTo(int(page));
        shot(fmt::format("page{}", page));
        for (size_t other = 0; other < pages.size(); ++other)
            for (const int id : pages[other])
            {
                SCOPED_TRACE(id);
                const Rect tool = _bar->child(toolName(id))->worldBox();
                const Rect slot = _bar->child(slotName(id))->worldBox();
                if (other != page)
                {
                    EXPECT_FALSE(overlaps(tool, window));
                    EXPECT_FALSE(overlaps(slot, window));
                    continue;
                }
                EXPECT_GE(tool.minX(), 0);
                EXPECT_LE(tool.maxX(), window.maxX());
                EXPECT_GE(std::min(tool.size.width, tool.size.height), smallestTouch);
                EXPECT_LT(tool.maxY(), face().minY()) << "the tool covers her chin";
                for (const Vec2& arrow : arrows)
                {
                    const Vec2 middle = arrow * _stretch;
                    const Rect reach(middle - Vec2(arrowReach), Size{2 * arrowReach, 2 * arrowReach});
                    EXPECT_FALSE(overlaps(tool, reach));
                }
                for (const int neighbour : pages[page])
                {
                    if (neighbour != id)
                    {
                        EXPECT_FALSE(overlaps(tool, _bar->child(toolName(neighbour))->worldBox()))
                            << neighbour;
                    }
                }
            }
    }
}

TEST_P(SpaRoomSheet, TheRoomFillsTheScreenAndTheShelfKeepsOffHerFace)
{
    show(GetParam());
    turnTo(5);
    const Rect shelf = _shelf->worldBox();
    EXPECT_LT(shelf.maxX(), face().minX());
    EXPECT_GE(shelf.minX(), 0);
    EXPECT_GT(shelf.minY(), _bar->child(toolName(12))->worldBox().maxY()) << "the shelf sits on the tools";

    // The room alone is pale at every edge: no gap, whatever the shape.
    _girl->setVisible(false);
    _spa->setVisible(false);
    _hud->setVisible(false);
    game->step(1);
    const Bitmap picture = game->screenshot();
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const auto& [column, row] : {std::pair{0, 0},
                                      {right, 0},
                                      {0, bottom},
                                      {right, bottom},
                                      {0, bottom / 2},
                                      {right, bottom / 2},
                                      {right / 2, 0}})
    {
        const Color pixel = picture.at(column, row);
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 180) << column << ", " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaRoomSheet, ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });

} // namespace tests
