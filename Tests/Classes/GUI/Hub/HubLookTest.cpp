// The hub on every shape of screen.
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Render/RenderTexture.h"
#include "HubTest.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// Both loops over screenShapes end a round with kill(), because enterHub launches the game anew
// and the next size has to be set before that launch.
class HubLook : public HubTest
{
protected:
    /// Saves the screen as `name`.png in the folder that LUMI_SCREEN_SHOTS names, if it names one.
    void shoot(const std::string& name)
    {
        // Without the variable nothing is drawn or written; with it, a picture that cannot be
        // saved fails the test.
        if (const char* folder = std::getenv("LUMI_SCREEN_SHOTS"))
        {
            EXPECT_TRUE(game->screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }

    /// The boxes of what can be touched on the hub itself, by name.
    std::vector<std::pair<std::string, Rect>> touchables() const
    {
        return touchablesBelow(hub()->getRootNode());
    }
};

} // namespace

TEST_F(HubLook, EveryButtonIsWholeOnScreenLargeEnoughAndApartFromTheOthers)
{
    for (const Size screen : screenShapes)
    {
        const std::string shape = fmt::format("{}x{}", screen.width, screen.height);
        SCOPED_TRACE(shape);
        setting.size = screen;
        // What a run stores stays in `save` after kill(), so it is emptied to let each shape meet
        // the same new player.
        save.clear();
        // Seven signed days make the start tap open the girl chooser instead of the calendar; the
        // chooser is dereferenced below without a null check.
        save["SigninDays"] = 7;
        enterHub(true);
        UIManager::instance()->findForm(WINDOW_ID_CHOOSE_COLOR)->removeFromParent();
        player().setStaris(false);
        // Removing the chooser by hand does not tell the hub that it closed; this notice does, and
        // the wait then outlasts the half second until the girl appears in her room.
        notifications().post("ACTION_HOUSE");
        game->wait(1);
        shoot("hub_locked_" + shape);

        const Rect window({}, director().windowSize());
        const auto boxes = touchables();
        // The lower bound keeps the loops below from passing on an empty list.
        EXPECT_THAT(boxes, SizeIs(Ge(11u)));
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            const auto& [name, box] = boxes[i];
            // A box that sticks out is cut by the intersection: 100 wide with 20 beyond the edge
            // leaves 80, which differs from the box.
            EXPECT_EQ(window.intersection(box), box) << name;
            EXPECT_GE(std::min(box.size.width, box.size.height), 88) << name;
            // Starting at i + 1 compares a pair once and never a box with itself; 11 boxes make 55
            // pairs.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(box.intersection(boxes[j].second).size.isEmpty())
                    << name << " and " << boxes[j].first;
        }
        // What is won flies to the room itself, whatever the screen.
        const char* const rooms[] = {"Image_spa", "Image_makeup", "Image_dresseup", "Image_photo"};
        for (int room = 0; room < 4; ++room)
        {
            EXPECT_EQ(node(fmt::format("im_{}", room))->worldBox().center(),
                      node(rooms[room])->worldBox().center())
                << rooms[room];
        }
        kill();
    }
}

TEST_F(HubLook, AHouseWithEveryRoomOpen)
{
    for (const Size screen : screenShapes)
    {
        setting.size = screen;
        save["MakeupLock"] = save["DressLock"] = save["CameraLock"] = true;
        // With the Lock flags alone the rooms would still play their opening on this visit; the
        // Action flags mark it as already shown.
        save["MakeupAction"] = save["DressAction"] = save["CameraAction"] = true;
        save["CurrHouseID"] = 169;
        enterHub();
        game->wait(1);
        shoot(fmt::format("hub_open_{}x{}", screen.width, screen.height));
        EXPECT_TRUE(shows("Image_room", "res/house/building_169.png"));
        kill();
    }
}

TEST_F(HubLook, APictureOfTheHouseIsOfTheWindowAndGivesTheButtonsBack)
{
    setting.size = {720, 1280};
    enterHub();
    game->wait(1);
    RenderTexture* picture = hub()->getPictureRender();
    ASSERT_NE(picture, nullptr);
    const Size window = director().windowSize();
    // The picture has whole sides, so a fractional window side is rounded down first: 1279.6 would
    // give 1279.
    EXPECT_EQ(picture->size(), (Size{std::floor(window.width), std::floor(window.height)}));
    for (const char* name : {"Button_houselevel", "Button_cheng", "Image_1"})
        EXPECT_TRUE(node(name)->isVisible()) << name;
}
