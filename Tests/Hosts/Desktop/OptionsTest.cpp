/*
 * Feeds made-up command lines to `parseOptions`, and made-up environments to the code that finds
 * the folders. A parse gives either the options or the exit code to end with, so a refusal shows
 * as a plain number. The folder tests set the environment before they ask, since the answer is
 * worked out from it at that moment.
 */
#include "Hosts/Desktop/Options.h"

#include "Hosts/Desktop/UserFolders.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/ScopedVariable.h"
#include "Tests/Support/TempFolder.h"

namespace tests
{

using namespace desktop;
using namespace testing;

namespace
{

std::variant<Options, int> parse(std::vector<const char*> words)
{
    // The name of the program goes first, as in the `argv` of `main`, so the options begin at the
    // second word.
    words.insert(words.begin(), "lumi-wardrobe");
    return parseOptions(int(words.size()), words.data());
}

TEST(OptionsTest, ReadsEachOptionAndRefusesNonsense)
{
    const auto options =
        std::get<Options>(parse({"--size", "720x1280", "--fullscreen", "--save", "my game.db"}));
    EXPECT_EQ(options.size, (engine::Size{720, 1280}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.save, "my game.db");

    EXPECT_THAT(parse({"--help"}), VariantWith<int>(0));
    EXPECT_THAT(parse({"--cheat"}), VariantWith<int>(2));
    // In turn: no height, an empty one, words left over, nothing to show, wider than tall, and a
    // height that no 32-bit int can hold.
    for (const char* size : {"640", "640x", "640x960x1", "0x0", "960x640", "640x99999999999"})
        EXPECT_THAT(parse({"--size", size}), VariantWith<int>(2)) << size;
}

TEST(UserFoldersTest, TheSaveIsInTheDataFolder)
{
    const ScopedVariable home("HOME", "/home/mia");
    // An empty or relative value counts as not set, so the folder under `HOME` takes its place.
    for (const auto& [value, save] : {std::pair{"/data", "/data/lumi-wardrobe/save.db"},
                                      {"", "/home/mia/.local/share/lumi-wardrobe/save.db"},
                                      {"relative", "/home/mia/.local/share/lumi-wardrobe/save.db"}})
    {
        const ScopedVariable data("XDG_DATA_HOME", value);
        EXPECT_EQ(std::get<Options>(parse({})).save, save);
    }
}

TEST(UserFoldersTest, PicturesGoWhereTheDesktopKeepsThem)
{
    const TempFolder folder;
    const ScopedVariable home("HOME", folder.path());
    // With these two unset, the answer must come from `.config/user-dirs.dirs` under `HOME`, not
    // from the settings of whoever runs the test.
    const ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable pictures("XDG_PICTURES_DIR", std::nullopt);
    // `$HOME` is filled in, an escaped quote loses its backslash, and a last line needs no line
    // break. A line that is commented out or holds a relative path leaves the default, `Pictures`
    // under the home.
    const std::vector<std::pair<const char*, std::filesystem::path>> cases{
        {"XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", folder / "Meine Bilder"},
        {"XDG_PICTURES_DIR=\"/media/\\\"photos\\\"\"", "/media/\"photos\""},
        {"# XDG_PICTURES_DIR=\"/old\"\n", folder / "Pictures"},
        {"XDG_PICTURES_DIR=\"relative\"\n", folder / "Pictures"},
    };
    for (const auto& [text, wanted] : cases)
    {
        folder.write(".config/user-dirs.dirs", text);
        EXPECT_EQ(picturesFolder(), wanted);
    }
}

} // namespace

} // namespace tests
