#include "BakedSizes.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <cstdlib>

namespace tests
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

// The sizes that the screens are laid out against.
const std::vector<BakedSize> kitMeasures{
    {"res/common/button_round_pink", 100, 100},
    {"res/common/button_round_sky", 100, 100},
    {"res/common/icon_home", 60, 60},
    {"res/common/icon_plus", 60, 60},
    {"res/common/button_pill_mint", 240, 92},
    {"res/common/word_claim", 200, 70},
    {"res/common/frame_popup", 560, 640},
    {"res/common/ribbon_violet", 480, 110},
    {"res/common/title_settings", 440, 80},
    {"res/common/common_button_gold", 64, 64},
    {"res/common/coin_small", 40, 40},
    {"res/common/coin_counter", 220, 70},
    {"res/common/digits_plum", 15 * 30, 44},
    {"res/common/digits_white", 15 * 30, 44},
    {"res/common/dot_red", 28, 28},
    {"res/common/dot_page", 16, 16},
    {"res/common/dot_page_on", 16, 16},
    {"res/common/sparkle", 48, 48},
    {"res/common/glow", 256, 256},
    {"res/common/star_small", 32, 32},
    {"res/common/common_button_baoxiang", 110, 100},
    {"res/common/men", 140, 200},
    {"res/common/tile_item", 120, 120},
    {"res/common/tile_item_on", 120, 120},
    {"res/common/lock_badge", 44, 44},
    {"res/common/video_badge", 44, 44},
};

// A layout of the kit's own, with the shared pieces written out as the baker does.
std::string sheetLayout(const std::string& name)
{
    const bake::Sources sources(fs::path(LUMI_SOURCE) / "Content");
    bake::Problems problems;
    const bake::Pieces pieces(sources, problems);
    EXPECT_THAT(problems.lines(), testing::IsEmpty());
    return pieces.expand(readFile(fs::path(LUMI_SOURCE) / "Tests/Content/Kit" / (name + ".json")).value());
}

// Light parts of the sheets behind the popup are bright; under the backdrop they are dim.
bool isDimmed(Color pixel)
{
    constexpr int brightest = 140;
    return pixel.r < brightest && pixel.g < brightest && pixel.b < brightest;
}

} // namespace

TEST(KitPictures, HaveTheSizesThatScreensAreLaidOutFor)
{
    expectBakedSizes(kitMeasures);
}

class KitSheetTest : public GameTest, public testing::WithParamInterface<std::tuple<std::string, Size>>
{
protected:
    // Shows a sheet over the first scene, as a form would, with its backdrop stretched to the screen.
    Bitmap show(const std::string& sheet, Size screen)
    {
        replaceAsset("kitSheet.json", sheetLayout(sheet));
        setting.size = screen;
        launch();
        kiv::KivLayout::KivLayoutInit();
        Node* root = loadLayout("kitSheet.json");
        if (sheet.starts_with("popup"))
            root->below<Node>("Panel_geceng")
                ->setScale({kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()});
        constexpr int inFront = 10000;
        director().runningScene()->addChild(root, inFront);
        game->step(2);
        _root = root;
        Bitmap shot = game->screenshot();
        // Set to a folder to look at the sheets.
        if (const char* folder = std::getenv("LUMI_KIT_SHOTS"))
        {
            EXPECT_TRUE(shot.savePng(fs::path(folder) / (sheet + "-" + shapeName(screen) + ".png")));
        }
        return shot;
    }

    Node* _root = nullptr;
};

TEST_P(KitSheetTest, ShowsEveryPieceWithoutAFault)
{
    const auto& [sheet, screen] = GetParam();
    const Bitmap shot = show(sheet, screen);
    if (!sheet.starts_with("popup"))
        return;
    // The backdrop reaches every edge, whatever the shape of the screen.
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    for (const auto& [column, row] :
         {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, 0}})
        EXPECT_TRUE(isDimmed(shot.at(column, row))) << column << ", " << row;
    // The close button stays whole on the screen, and on the card's corner.
    const Rect close = _root->below<Node>("Button_close")->worldBox();
    const Rect card = _root->below<Node>("Image_bg")->worldBox();
    const Rect screenBox(0, 0, KIV_DEFAULT_W, KIV_DEFAULT_H);
    EXPECT_EQ(screenBox.intersection(close), close);
    EXPECT_TRUE(card.contains(close.center()));
}

INSTANTIATE_TEST_SUITE_P(Sheets, KitSheetTest,
                         testing::Combine(testing::Values("buttons", "pieces", "popup", "popupSmall"),
                                          testing::ValuesIn(screenShapes)),
                         [](const auto& sheetAndScreen) {
                             return std::get<0>(sheetAndScreen.param) +
                                    shapeName(std::get<1>(sheetAndScreen.param));
                         });

} // namespace tests
