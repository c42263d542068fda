/*
 * Calls the desktop host as the game does, by method name and signature, and checks what follows:
 * popups, log lines, finished videos and child processes. `PATH` is narrowed to a folder of the
 * test's own, so the only mail program to be found is a script that the test installs. Taps on the
 * listening scene behind the popups show which popups let play go on and which hold it up.
 */
#include "Hosts/Desktop/DesktopHost.h"

#include "Engine/Core/Files.h"
#include "Hosts/Desktop/Popups.h"
#include "Tests/Hosts/Desktop/DesktopTest.h"
#include "Tests/Support/Eventually.h"
#include "Tests/Support/ScopedVariable.h"

#include <sys/wait.h>

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr Vec2 corner{10, 10};

class DesktopHostTest : public DesktopTest
{
protected:
    // Signatures are in JNI form: "()V" takes nothing and returns nothing, "()Z" returns a
    // boolean.
    void act(std::string_view name) { host.call({name, "()V"}, {}); }
    HostValue ask(std::string_view name) { return host.call({name, "()Z"}, {}); }
    fs::path photoPath()
    {
        return std::get<std::string>(host.call({"getCaptureImgPath", "()Ljava/lang/String;"}, {}));
    }
    void mail(const std::string& path)
    {
        host.call({"sendEmail", "(Ljava/lang/String;)V"}, {{HostValue(path)}});
    }

    void installMailProgram(const std::string& script)
    {
        // The script must be executable, or it could not be started as a program.
        fs::permissions(folder.write("bin/xdg-email", "#!/bin/sh\n" + script), fs::perms::owner_all);
    }

    /// Plays on until this process has no child, alive or dead.
    bool playUntilChildless()
    {
        // `waitid` fails once there is no child left. With `WNOHANG` it returns 0 while a child
        // still runs, and `WNOWAIT` leaves a dead one uncollected, so this check never does the
        // host's reaping for it.
        return eventually([&] {
            game.wait(0.25);
            siginfo_t child;
            return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0;
        });
    }

    // Stands before `host`, so the narrowed `PATH` is in force from the host's construction until
    // after its destruction.
    ScopedVariable programs{"PATH", folder / "bin"};
    int finishedVideos = 0;
    desktop::DesktopHost host{folder / "album", [this] { ++finishedVideos; }};
};

TEST_F(DesktopHostTest, AVideoIsReadyAndEndsASecondLaterInWhateverScene)
{
    for (const char* query : {"palywang", "canPlayVideo", "canPlayVideoGift"})
        EXPECT_EQ(ask(query), HostValue(true)) << query;

    // Playing the gift video does not count as a finished one, even after two seconds.
    act("playVideoGift");
    game.wait(2);
    EXPECT_EQ(finishedVideos, 0);

    // The second call comes while the first video runs, and the two end as one: nothing at 0.9
    // seconds, a single finish at 1.1. Replacing the scene between shows that the end does not
    // hang on the scene where the video began.
    act("playRewardVideo");
    act("playRewardVideo");
    director().replaceScene(create<Scene>());
    game.wait(0.9);
    EXPECT_EQ(finishedVideos, 0);
    game.wait(0.2);
    EXPECT_EQ(finishedVideos, 1);
    act("playRewardVideo");
    // Well beyond the one second, to show that a video finishes once and does not repeat.
    game.wait(5);
    EXPECT_EQ(finishedVideos, 2);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(DesktopHostTest, KnowsAMethodByItsNameAndSignature)
{
    EXPECT_TRUE(host.has({"showOptAD", "(IIII)V"}));
    EXPECT_FALSE(host.has({"showOptAD", "()V"}));
    EXPECT_EQ(ask("isNativeLoaded"), HostValue(false));
    EXPECT_EQ(ask("noSuchMethod"), HostValue());
}

TEST_F(DesktopHostTest, EachMissingPageShowsANoticeThatDoesNotHoldUpPlay)
{
    std::set<std::string> notices;
    for (const char* page : {"More", "showOffer", "share", "comment", "showfacebook", "showParentsMail"})
    {
        // Each notice takes the place of the one before, so there is one popup every time, and the
        // set shows that no two pages share their words.
        act(page);
        ASSERT_THAT(popups(), SizeIs(1)) << page;
        EXPECT_TRUE(notices.insert(popups()[0]).second) << page;
    }

    // The notice lets a tap beside it through, heard as a touch that begins and ends; a tap on its
    // body closes it and does not reach the scene.
    game.tap(corner);
    EXPECT_THAT(scene->take(), SizeIs(2));
    tapInPopup("Body");
    EXPECT_THAT(scene->take(), IsEmpty());
    EXPECT_THAT(popups(), IsEmpty());

    act("More");
    game.wait(5);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(DesktopHostTest, TheExitPromptAsksOnceAndQuitsOnlyOnYes)
{
    act("ExitAD");
    act("ExitAD");
    // Unlike a notice, the prompt keeps this tap from the scene, as the empty record at the end of
    // the test confirms.
    game.tap(corner);
    EXPECT_THAT(popups(), ElementsAre("Leave the game?"));
    tapInPopup("No");
    EXPECT_THAT(popups(), IsEmpty());

    act("ExitAD");
    // Dismissing the prompt counts as a no.
    EXPECT_TRUE(desktop::dismissPopup());
    EXPECT_FALSE(host.wantsToQuit());

    act("ExitAD");
    tapInPopup("Yes");
    EXPECT_TRUE(host.wantsToQuit());
    EXPECT_THAT(scene->take(), IsEmpty());
}

TEST_F(DesktopHostTest, NoPhotoTakesTheNameOfAnother)
{
    const fs::path first = photoPath();
    EXPECT_EQ(first.parent_path(), folder / "album");
    EXPECT_EQ(first.extension(), ".png");
    // No file has been written yet, so the host must remember which names it has given out.
    EXPECT_NE(photoPath(), first);

    ASSERT_FALSE(writeFile(first, "from an earlier run"));
    // A new `Album` has given out no names itself, so only the file on disk can turn it away from
    // the first one.
    EXPECT_NE(desktop::Album(folder / "album").newPhotoPath(director().now()), first);
}

// The game tells the player; the host only logs why, so that no second box comes up.
TEST_F(DesktopHostTest, GivesNoPathWhenPhotosCannotBeKept)
{
    folder.write("album", "a file in the folder's way");

    EXPECT_EQ(photoPath(), "");
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("album")));
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(DesktopHostTest, MailGetsThePathUntouchedAndIsNeitherWaitedForNorLeftAZombie)
{
    // The script waits for the file "go", so it is surely still running when `mail` returns. With
    // `PATH` narrowed, `sleep` needs its full path, while `cd`, `[` and `printf` are built into
    // the shell.
    installMailProgram(
        fmt::format("cd '{}'; until [ -e go ]; do /bin/sleep 0.01; done; printf '%s\\n' \"$@\" >words",
                    folder.path().string()));
    // Spaces, quotes, a semicolon and `$(...)` would all be changed or acted on if the path went
    // through a shell.
    const std::string photo = "/my photos/$(reboot); 'x'.png";

    mail(photo);
    game.wait(1);
    // Written only after `mail` and `wait` have returned; a host that waited for the program would
    // never get here.
    folder.write("go", "");
    EXPECT_TRUE(playUntilChildless());
    EXPECT_THAT(readFile(folder / "words"), Optional(EndsWith("\n--attach\n" + photo + "\n")));
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(DesktopHostTest, MailThatIsMissingOrFailsShowsANotice)
{
    // First there is no program to start, then one that starts and exits with 3; the player sees
    // the same notice for both.
    for (const bool installed : {false, true})
    {
        if (installed)
            installMailProgram("exit 3");
        mail("/photo.png");
        EXPECT_TRUE(playUntilChildless());
        EXPECT_THAT(popups(), ElementsAre(HasSubstr("No e-mail")));
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr("xdg-email")));
        // Clears the notice so that the second round again finds exactly one.
        desktop::dismissPopup();
    }
}

} // namespace

} // namespace tests
