/*
 * Opens every popup of a table in the launched game at several screen shapes, then checks the
 * rendered picture and the layout. A row supplies an opener, a window id and the name of a body
 * node. The test adds the returned form to the running scene, waits, takes a screenshot, requires
 * the four corner pixels to be dim and, where a body is named, holds its world box against the
 * window. The form is removed before the next row is opened.
 */
#include "Classes/GUI/Form/Popup/BuyLuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Engine/Render/Bitmap.h"
#include "SharedPopupTest.h"

#include <cstdlib>

using namespace engine;
using namespace tests;

namespace
{

struct Shown
{
    std::string name;
    // Wrapped in a function because the table is built at static initialisation, while the form
    // can only be made once the game is running.
    std::function<Form*()> open;
    WINDOW_ID id;
    /// The node that must lie wholly on the screen.
    std::string body;
    // Game time between adding the form and the screenshot; rows that give no value use this one.
    double seconds = 0.4;
};

// An empty body skips the box check, so the three congratulation rows are judged by the corner
// pixels alone.
const std::vector<Shown> popups{
    {"buyTip", [] { return UIFactory::instance()->showBuyTipForm(300, 195); }, WINDOW_ID_BUY_TIP, "Image_bg"},
    {"buyLucky", [] { return UIFactory::instance()->showBuyLuckyForm(2000, 3); }, WINDOW_ID_BUY_LUCKY,
     "Image_bg"},
    {"prize", [] { return UIFactory::instance()->showCongratulationForm(144); }, WINDOW_ID_CONGRATULATION, "",
     0.8},
    {"socialGift", [] { return UIFactory::instance()->showCongratulationForm(196); },
     WINDOW_ID_CONGRATULATION, "", 1.2},
    {"newHouse", [] { return UIFactory::instance()->showCongratulationForm(500); }, WINDOW_ID_CONGRATULATION,
     "", 0.8},
    {"unlockMakeup", [] { return UIFactory::instance()->showUnlockTipForm(0); }, WINDOW_ID_UNLOCK_TIP,
     "Image_bg"},
    {"unlockDress", [] { return UIFactory::instance()->showUnlockTipForm(1); }, WINDOW_ID_UNLOCK_TIP,
     "Image_bg"},
    {"unlockCamera", [] { return UIFactory::instance()->showUnlockTipForm(2); }, WINDOW_ID_UNLOCK_TIP,
     "Image_bg"},
    {"unlockHouse", [] { return UIFactory::instance()->showUnlockTipForm(3); }, WINDOW_ID_UNLOCK_TIP,
     "Image_bg"},
    {"itemVideo", [] { return UIFactory::instance()->showVideoForm(0, 185); }, WINDOW_ID_VIDEO,
     "Panel_video"},
    {"giftVideo", [] { return UIFactory::instance()->showVideoForm(1, 0); }, WINDOW_ID_VIDEO,
     "Panel_video_bao"},
    {"rateRequest", [] { return UIFactory::instance()->showVideoForm(2, 0); }, WINDOW_ID_VIDEO, "Panel_rate"},
};

bool isDimmed(Color pixel)
{
    // The bound is exclusive and holds for each channel: (159, 159, 159) is dim, while (160, 0, 0)
    // is not.
    constexpr int brightest = 160;
    return pixel.r < brightest && pixel.g < brightest && pixel.b < brightest;
}

class PopupLook : public SharedPopupTest
{
};

} // namespace

// Every popup covers the whole screen with its backdrop and keeps its body on it, whatever the screen's
// shape. Set LUMI_POPUP_SHOTS to a folder to look at them.
TEST_F(PopupLook, FitsEveryScreen)
{
    for (const Size screen : screenShapes)
    {
        // Set before launch(), so that the game starts in this shape.
        setting.size = screen;
        launch();
        game->wait(3.5);
        for (const Shown& popup : popups)
        {
            SCOPED_TRACE(popup.name + " " + shapeName(screen));
            Form* form = popup.open();
            ASSERT_NE(form, nullptr);
            director().runningScene()->addChild(form, 10);
            game->wait(popup.seconds);
            const Bitmap shot = game->screenshot();
            if (const char* folder = std::getenv("LUMI_POPUP_SHOTS"))
            {
                const auto file =
                    std::filesystem::path(folder) / (popup.name + "-" + shapeName(screen) + ".png");
                EXPECT_TRUE(shot.savePng(file));
            }

            // The last valid index, one less than the size: a shot 640 wide is read at column 639.
            const int right = shot.width() - 1;
            const int bottom = shot.height() - 1;
            for (const auto& [column, row] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
                EXPECT_TRUE(isDimmed(shot.at(column, row))) << column << ", " << row;
            if (!popup.body.empty())
            {
                const Rect box = shown(popup.id, popup.body)->worldBox();
                const Size window = director().windowSize();
                EXPECT_GE(box.minX(), 0);
                EXPECT_GE(box.minY(), 0);
                EXPECT_LE(box.maxX(), window.width);
                EXPECT_LE(box.maxY(), window.height);
            }
            // Several rows share a window id, and shown() searches by id, so the old form has to
            // be gone before the next one opens.
            form->removeFromParent();
            game->step();
        }
    }
}
