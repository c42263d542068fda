/*
 * Bakes the same content several times and checks which assets are written, kept or removed. The
 * constructor makes a first complete bake, so each test starts from three pictures and a ledger of
 * how they were made. The tests then change a source, a setting or the output folder and compare
 * the report of the next bake. Steps within a test build on each other, because each bake updates
 * the state that the next one is compared with.
 */
#include "Engine/Core/Files.h"
#include "Tests/Tools/Bake/Workshop.h"

#include <sys/wait.h>

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class RebakingTest : public testing::Test, public Workshop
{
protected:
    RebakingTest()
    {
        drawKit(4);
        drawArt("$red");
        list(R"("a.png": {}, "b.png": {}, "deep/c.png": {"palette": "sea"})");
        bake();
    }

    void drawKit(int radius)
    {
        draw("Kit/kit", R"(<circle id="dot" r=")" + std::to_string(radius) + R"("/>)");
    }
    void drawArt(const std::string& fillOfA)
    {
        draw("art", R"(<rect id="a" width="9" height="9" fill=")" + fillOfA +
                        R"("/> <use id="b" href="#dot"/> <circle id="c" r="5" fill="$main"/>)");
    }
    void list(const std::string& entries)
    {
        content.write("Art/art.json", R"({"defaults": {"dense": false}, "pictures": {)" + entries + "}}");
    }
};

TEST_F(RebakingTest, OnlyWhatAChangeTouchesIsMadeAgain)
{
    // Writes the same markup again: a touched file with equal content is no change.
    drawArt("$red");
    EXPECT_THAT(bake().written, IsEmpty());

    drawArt("$blue");
    EXPECT_THAT(bake().written, ElementsAre("a.png"));
    EXPECT_EQ(picture("a.png").at(5, 5), blue);

    drawKit(6);
    EXPECT_THAT(bake().written, ElementsAre("b.png"));

    // The base palette loses "red" and "main", but "a" now uses "$blue", which stays the same, and
    // the dot names no colour. Only "deep/c.png" depends on the altered "main" of "sea".
    content.write("Art/Palettes/base.json", R"({"base": {"blue": "#0000ff"}, "sea": {"main": "#0000f0"}})");
    EXPECT_THAT(bake().written, ElementsAre("deep/c.png"));

    list(R"("a.png": {"scale": 2}, "b.png": {"dense": true}, "deep/c.png": {"palette": "sea"})");
    EXPECT_THAT(bake().written, ElementsAre("a.png", "b.png", "b@2x.png"));

    // A picture and its dense twin are made together, so losing one brings both back.
    fs::remove(output / "b@2x.png");
    EXPECT_THAT(bake().written, ElementsAre("b.png", "b@2x.png"));

    options.fingerprint = "another baker";
    EXPECT_EQ(bake().unchanged, 0);
}

TEST_F(RebakingTest, WhatHasNoSourceIsRemovedButNotForASlipInAManifest)
{
    // The missing colon makes the manifest unreadable. Its pictures must then be kept, since their
    // absence from it proves nothing.
    list(R"("a.png" {})");
    EXPECT_THAT(tryToBake().errors, testing::SizeIs(1));
    EXPECT_TRUE(has("deep/c.png"));

    list(R"("a.png": {})");
    output.write(".draft-123", "left by a killed bake");
    EXPECT_THAT(bake().written, IsEmpty());
    // The folder "deep" goes too, once its last picture is gone.
    for (const char* gone : {"b.png", "deep", ".draft-123"})
        EXPECT_FALSE(has(gone)) << gone;
}

TEST_F(RebakingTest, AFileThatAKilledBakeDidNotGetToNoteIsNotTrusted)
{
    // Putting the old ledger back after a newer bake, with half a line at its end, gives the state
    // of a bake that was killed before it noted its work.
    const std::string ledger = read(".ledger");
    drawArt("$blue");
    bake();
    output.write(".ledger", ledger + "12ab-");

    // The ledger's word for the picture fits the drawing again, but the picture does not.
    drawArt("$red");
    EXPECT_THAT(bake().written, ElementsAre("a.png"));
    EXPECT_THAT(bake().written, IsEmpty());
}

// The baker deletes what has no source, so it has to refuse a folder that it did not fill.
TEST_F(RebakingTest, AFolderOfOtherFilesIsLeftAlone)
{
    const TempFolder home;
    home.write("diary.txt", "dear diary");
    options.assets = home.path();
    EXPECT_THROW(tryToBake(), std::runtime_error);
    EXPECT_TRUE(has("diary.txt"));
}

TEST_F(RebakingTest, TheProgramSaysByItsStatusWhetherTheContentIsSound)
{
    const TempFolder logs;
    const std::string command = std::string(LUMI_BUILD "/lumi-bake ") + content.path().string() + ' ' +
                                output.path().string() + " >" + (logs / "log").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);

    list(R"("z.png": {})");
    // std::system gives a wait status, from which WEXITSTATUS takes the program's exit code.
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(readFile(logs / "log").value(), testing::HasSubstr("error: Art/art.json: z.png: "));
}

} // namespace tests
