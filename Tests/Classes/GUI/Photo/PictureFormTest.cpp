#include "../Room/RoomTest.h"
#include "Classes/GUI/Form/Dialog/DialogBase.h"
#include "Classes/GUI/Form/Photo/MagazineForm.h"
#include "Classes/GUI/Form/Photo/PhotoForm.h"
#include "Classes/GUI/Form/Room/CameraForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Button.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace testing;
using namespace tests;

namespace fs = std::filesystem;

namespace
{

/// The photo studio with a picture popup over it, and a folder for the host to name.
class PictureFormTest : public RoomTest
{
protected:
    void SetUp() override { enterRoom(EGameRoom_Camera); }

    template <class Form>
    Form* openPicture(Form* form)
    {
        EXPECT_NE(form, nullptr);
        if (form)
            director().runningScene()->addChild(form, CameraForm::magazineZOrder);
        game->wait(0.5);
        game->host().takeCalls();
        return form;
    }
    MagazineForm* openCover()
    {
        return openPicture(
            UIFactory::instance()->showMagazineForm(scene()->getBgForm(), scene()->getPersonLayer()));
    }

    void hostNames(const fs::path& path) { game->host().answer("getCaptureImgPath", path.string()); }

    void press(PictureForm& form, const char* button)
    {
        game->tap(form.getRootNode()->findBelow<Button>(button)->worldBox().center());
    }

    /// The text of the message box that shows, or nothing; the box is closed.
    std::string takeMessage()
    {
        auto* box = dynamic_cast<DialogBase*>(find(WINDOW_ID_DIALOG));
        if (!box)
            return "";
        std::string text = box->getText();
        box->removeFromParent();
        game->step();
        return text;
    }

    /// The host calls about the picture since last asked.
    std::vector<std::string> pictureCalls()
    {
        std::vector<std::string> calls;
        for (std::string& call : game->host().takeCalls())
            if (call.starts_with("flushCameraEnviroment") || call.starts_with("sendEmail") ||
                call.starts_with("getCaptureImgPath"))
                calls.push_back(std::move(call));
        return calls;
    }

    static std::vector<fs::path> filesIn(const fs::path& folder)
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path().filename());
        return files;
    }

    TempFolder pictures;
};

std::string flushed(const fs::path& path)
{
    return "flushCameraEnviroment(" + path.string() + ")";
}

std::string mailed(const fs::path& path)
{
    return "sendEmail(" + path.string() + ")";
}

Bitmap readPicture(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bitmap::decode(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace

// The cover shows the composed picture in its frame, at the size of the frame's photo panel, and a girl's
// line.
TEST_F(PictureFormTest, ComposesTheBackgroundTheGirlAndTheLogo)
{
    MagazineForm* cover = openCover();
    ASSERT_NE(cover->getPhoto(), nullptr);
    EXPECT_FALSE(cover->getPhoto()->isVisible());
    ASSERT_EQ(cover->getPhotoPanel()->children().size(), 1u);
    const Rect shown = cover->getPhotoPanel()->children().front()->worldBox();
    const Rect panel = cover->getPhotoPanel()->worldBox();
    EXPECT_NEAR(shown.size.width, panel.size.width, 0.5);
    EXPECT_NEAR(shown.size.height, panel.size.height, 0.5);
    // The girl and the logo are on the photo.
    EXPECT_EQ(cover->getPhoto()->children().size(), 2u);
    EXPECT_FALSE(cover->getKeeper().isMailPending());
    EXPECT_TRUE(cover->getKeeper().savedPath().empty());
}

// What each press does with the one file of a popup: it is written once, the host hears of it a second
// later, and a mail goes out with it once the host knows it.
TEST_F(PictureFormTest, KeepsOneFileAndMailsItOnceTheHostKnowsIt)
{
    const fs::path file = pictures / "cover.png";
    hostNames(file);
    // Each step is a button, a wait in seconds, or "ok" on the message box, which lies over the buttons.
    const struct
    {
        const char* name;
        std::vector<const char*> steps;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
    } cases[] = {
        {"photos: saved, told a second later",
         {"Button_photos", "ok", "1.1"},
         {"getCaptureImgPath", flushed(file)},
         {"Your picture is saved!"}},
        {"photos then e-mail: the mail waits for the flush",
         {"Button_photos", "ok", "0.3", "Button_email", "1.0"},
         {"getCaptureImgPath", flushed(file), mailed(file)},
         {"Your picture is saved!"}},
        {"e-mail twice after the flush: two mails of one file",
         {"Button_email", "1.1", "Button_email", "0.1", "Button_photos", "ok"},
         {"getCaptureImgPath", flushed(file), mailed(file), mailed(file)},
         {"Your picture is saved!"}},
        {"close before the flush: the host is never told",
         {"Button_email", "0.1", "Button_close", "2.0"},
         {"getCaptureImgPath"},
         {}},
    };
    for (const auto& visit : cases)
    {
        SCOPED_TRACE(visit.name);
        fs::remove(file);
        MagazineForm* cover = openCover();
        const Ptr<MagazineForm> kept(cover);
        std::vector<std::string> messages;
        for (const std::string step : visit.steps)
            if (step == "ok")
                messages.push_back(takeMessage());
            else if (std::isdigit(step[0]))
                game->wait(std::stod(step));
            else
                press(*cover, step.c_str());
        EXPECT_THAT(pictureCalls(), ElementsAreArray(visit.calls));
        EXPECT_THAT(messages, ElementsAreArray(visit.messages));
        EXPECT_EQ(takeMessage(), "");
        EXPECT_TRUE(fs::exists(file));
        cover->removeFromParent();
        game->step();
    }
}

// A save that cannot be done says so, leaves no file behind and keeps nothing, so the next press tries
// again; a path of any length is used whole.
TEST_F(PictureFormTest, AFailedSaveSaysSoAndTheNextPressTriesAgain)
{
    const std::string longName = std::string(200, 'p') + ".png";
    fs::create_directory(pictures / "taken.png");
    const struct
    {
        const char* name;
        fs::path path;
    } failures[] = {
        {"no path", ""},
        {"no folder", pictures / "gone" / "cover.png"},
        {"a folder in the way", pictures / "taken.png"},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.name);
        MagazineForm* cover = openCover();
        const Ptr<MagazineForm> kept(cover);
        hostNames(failure.path);
        press(*cover, "Button_photos");
        EXPECT_EQ(takeMessage(), "Oh no! Your picture could not be saved. Try again?");
        press(*cover, "Button_email");
        EXPECT_EQ(takeMessage(), "Oh no! Your picture could not be saved. Try again?");
        game->wait(1.5);
        EXPECT_THAT(pictureCalls(), ElementsAre("getCaptureImgPath", "getCaptureImgPath"));
        EXPECT_THAT(filesIn(pictures.path()), ElementsAre("taken.png"));
        EXPECT_FALSE(cover->getKeeper().isMailPending());

        const fs::path good = pictures / longName;
        hostNames(good);
        press(*cover, "Button_photos");
        EXPECT_EQ(takeMessage(), "Your picture is saved!");
        game->wait(1.1);
        EXPECT_THAT(pictureCalls(), ElementsAre("getCaptureImgPath", flushed(good)));
        EXPECT_TRUE(fs::exists(good));
        fs::remove(good);
        cover->removeFromParent();
        game->step();
    }
}

// The kept cover is the whole page at the window's size; the plain photo is the room and the girl alone.
TEST_F(PictureFormTest, KeepsTheCoverAsAPageAndThePhotoAsItIs)
{
    const fs::path coverFile = pictures / "cover.png";
    hostNames(coverFile);
    MagazineForm* cover = openCover();
    press(*cover, "Button_photos");
    takeMessage();
    cover->removeFromParent();
    game->step();

    const fs::path photoFile = pictures / "photo.png";
    hostNames(photoFile);
    PhotoForm* photo =
        openPicture(UIFactory::instance()->showPhotoForm(scene()->getBgForm(), scene()->getPersonLayer()));
    ASSERT_NE(photo, nullptr);
    press(*photo, "Button_photos");
    EXPECT_EQ(takeMessage(), "Your picture is saved!");

    const Bitmap page = readPicture(coverFile);
    const Bitmap plain = readPicture(photoFile);
    const Size window = director().windowSize();
    for (const Bitmap* picture : {&page, &plain})
    {
        EXPECT_EQ(picture->width(), int(window.width));
        EXPECT_EQ(picture->height(), int(window.height));
    }
    // Along its side the cover shows its pale page; the photo shows the room there.
    const Color edge = page.at(3, page.height() / 2);
    EXPECT_GT(std::min({edge.r, edge.g, edge.b}), 220);
    EXPECT_NE(plain.at(3, plain.height() / 2), edge);
}

// Both openers pass the room's background; without one there is nothing to show and nothing to keep.
TEST_F(PictureFormTest, WithoutABackgroundNothingIsComposedOrKept)
{
    hostNames(pictures / "none.png");
    PhotoForm* photo = openPicture(UIFactory::instance()->showPhotoForm(nullptr, scene()->getPersonLayer()));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getPhoto(), nullptr);
    EXPECT_TRUE(photo->getPhotoPanel()->children().empty());
    press(*photo, "Button_photos");
    EXPECT_EQ(takeMessage(), "Oh no! Your picture could not be saved. Try again?");
    EXPECT_TRUE(filesIn(pictures.path()).empty());
}

using ResultPhoto = RoomTest;

// The result screen's camera flashes and opens the plain photo of the room, once however quickly it is
// pressed again.
TEST_F(ResultPhoto, TheCameraOpensThePhotoOnce)
{
    enterRoom(EGameRoom_Spa);
    spa()->ShowJiesuanForm();
    game->wait(1);
    Node* camera = spa()->getResultScreen()->findBelow("Button_camera");
    ASSERT_TRUE(camera && camera->isShown());
    game->tap(camera->worldBox().center());
    game->tap(camera->worldBox().center());
    EXPECT_NE(spa()->findByTag(GameForm::flashTag), nullptr);
    game->wait(0.5);
    auto* photo = dynamic_cast<PhotoForm*>(find(WINDOW_ID_PHOTO));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->parent(), director().runningScene());
    EXPECT_NE(photo->getPhoto(), nullptr);
    EXPECT_EQ(spa()->findByTag(GameForm::flashTag), nullptr);
}
