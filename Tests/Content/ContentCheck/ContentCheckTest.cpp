#include "ContentCheck.h"

#include "Engine/Core/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The content check: every file, frame, node, animation, message and record that the code or the records name
// is in the baked content. See docs/content-check.md.

namespace tests
{

namespace fs = std::filesystem;

namespace
{

// Names that the code gives and no asset has, on purpose.
const std::vector<KnownAbsence> knownAbsences{
    {"/cc.png", "where the paint board saves its picture when it is given no path: it is written, not read"},
    {"{}-{}.png", "the desktop album's photos, which the game writes"},
    {"res/Config/gather.json", "its getter is kept for the configuration centre's set, and nothing calls it"},
    {"text.json", "its getter is kept for the configuration centre's set, and nothing calls it"},
    {"res/Config/Store.json", "its getter is kept for the configuration centre's set, and nothing calls it"},
    {"res/Config/Level.json", "its getter is kept for the configuration centre's set, and nothing calls it"},
    // The spa's consumables show their stock as pictures; the bottles have no level bar.
    {"LoadingBar_1", "a bottle's level, looked for only by the refill that nothing reaches"},
};

const AssetIndex& bakedAssets()
{
    static const AssetIndex assets(LUMI_ASSETS);
    return assets;
}

ConfigFiles sourceConfiguration()
{
    ConfigFiles files;
    for (const auto& entry : fs::directory_iterator(fs::path(LUMI_SOURCE) / "Content/Config"))
    {
        if (entry.path().extension() == ".json")
            files[entry.path().filename()] = engine::readFile(entry.path()).value_or("");
    }
    return files;
}

std::string oneALine(const std::vector<std::string>& problems)
{
    return fmt::format("{}", fmt::join(problems, "\n"));
}

} // namespace

TEST(ContentCheck, EveryNameThatTheCodeGivesIsInTheContent)
{
    const std::vector<CodeName> names = namesInSources(readSources(LUMI_SOURCE, {"Classes", "Hosts"}));
    // So that a scan that finds nothing does not pass for a clean one.
    ASSERT_GT(names.size(), 500u);
    const std::vector<std::string> problems = problemsInCode(names, bakedAssets(), knownAbsences);
    EXPECT_TRUE(problems.empty()) << oneALine(problems);
}

TEST(ContentCheck, EveryNameThatTheRecordsGiveIsInTheContent)
{
    const std::vector<std::string> problems = problemsInRecords(sourceConfiguration(), bakedAssets());
    EXPECT_TRUE(problems.empty()) << oneALine(problems);
}

// A screen of the home layout with one mistake a line, and names that the check must follow or pass over.
TEST(ContentCheck, ReportsEachMisnamingOfTheCodeWithItsLine)
{
    const SourceFile screen{"Classes/GUI/Form/Home/Mistakes.cpp", R"(
constexpr const char* layoutFile = "home.csb";
constexpr const char* panels[] = {"Panel_star", "Panel_strat"};
constexpr const char* tail = "_nope.png";
void build(Node* root, const std::string& own)
{
    root->child(panels[0]);
    root->child(panels[1]);
    root->child<Text>("Panel_touch");
    root->below<Image>(numbered("Image_nope", 2));
    image->setPicture("res/common/nope.png");
    loadPicture(own + tail);
    timeline->play("tilte", true);
    timeline->play("title", true);
    showMessageBoxID("Item99");
    // "res/common/commented.png" is not code.
    root->child("Node_given")->setName("Node_given");
}
)"};
    EXPECT_THAT(
        problemsInCode(namesInSources({screen}), bakedAssets(), {}),
        testing::ElementsAre(
            R"(Classes/GUI/Form/Home/Mistakes.cpp:3: looks up the Node "Panel_strat", which none of res/home.csb has)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:4: names the file or frame "_nope.png" (as /.*_nope\.png/), which no asset is)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:9: looks up the Text "Panel_touch", which none of res/home.csb has)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:10: looks up the Image "Image_nope" (as /Image_nope\d+/), which none of res/home.csb has)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:11: names the file or frame "res/common/nope.png", which no asset is)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:13: plays the animation "tilte", which none of res/home.csb has)",
            R"(Classes/GUI/Form/Home/Mistakes.cpp:15: shows the message "Item99", which messageBox.json lacks)"));

    // An absence on purpose is passed over, and one that nothing misses any more is a fault of the list.
    EXPECT_THAT(
        problemsInCode(namesInSources({screen}), bakedAssets(),
                       {{"Panel_strat", "a test"},
                        {"res/common/nope.png", "a test"},
                        {"Image_nope", "a test"},
                        {"_nope.png", "a test"},
                        {"tilte", "a test"},
                        {"Panel_touch", "a test"},
                        {"Item99", "a test"},
                        {"Panel_star", "a test"}}),
        testing::ElementsAre(R"("Panel_star" is listed as missing on purpose, and nothing misses it)"));
}

TEST(ContentCheck, ReportsEachMisnamingOfTheRecordsWithItsLine)
{
    ConfigFiles files = sourceConfiguration();
    files["Lucky.json"] = R"([
    {"ID": 1, "ItemsubID": 999, "Name": "", "Price": 0, "probability": 0}
])";
    files["Ani.json"] = R"([
    {"ID": 200, "FilePath": "res/spa/tools/tool_0.csb", "FileName": "", "AniName": "tuoch", "IsSkeletal": 0},
    {"ID": 201, "FilePath": "res/spa/tools/tool_99.csb", "FileName": "", "AniName": "touch", "IsSkeletal": 0}
])";
    files.erase("Role.json");
    const std::vector<std::string> problems = problemsInRecords(files, bakedAssets());

    using testing::Contains;
    EXPECT_THAT(problems,
                Contains("Config/Lucky.json:2: record 1: ItemsubID names the ItemSubMenu 999, which "
                         "does not exist"));
    EXPECT_THAT(problems, Contains(R"(Config/Ani.json:2: record 200: FilePath: the layout )"
                                   R"("res/spa/tools/tool_0.csb" has no timeline "tuoch")"));
    EXPECT_THAT(problems, Contains(R"(Config/Ani.json:3: record 201: FilePath names the layout )"
                                   R"("res/spa/tools/tool_99.csb", which no asset is)"));
    // The tools name the animations that are gone, and the draw the prizes.
    EXPECT_THAT(problems, Contains(testing::HasSubstr("AniID names the Ani 202, which does not exist")));
    EXPECT_THAT(problems,
                Contains("Config/Lucky.json: there is no record ID 2, which is a prize of the draw"));
    EXPECT_THAT(problems, Contains("Config/Role.json is missing"));
}

} // namespace tests
