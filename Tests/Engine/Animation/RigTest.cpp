/*
 * Plays one small rig, a red body with a green arm and an undrawn hand, as a Skeleton and as an
 * Armature, and checks pixels, bone positions and callbacks. SetUp writes the sheet and the rig
 * file; addDoll puts a rig on the stage whose callbacks append to one shared list, so the tests
 * can compare what was told and in which order. Frames are stepped by hand at 60 a second, so an
 * event at 0.5 is due on the thirtieth. The last test hands malformed text straight to the parser.
 */
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Cache.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Refusals.h"

#include <fmt/core.h>

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Order matters: a parent stands before its children, and playing by number counts the animations
// from 0 as listed. The events of wave are not in order of time, and the two at 0.5 must be told
// as listed. The parser accepts the commas before closing braces.
constexpr const char* doll = R"({
    "size": [60, 40],
    "bones": {
        "body": {"picture": "red.png"},
        "arm": {"parent": "body", "picture": "green.png", "anchor": [0, 0.5], "z": -1},
        "hand": {"parent": "arm", "position": [20, 0], "polygons": {"palm": [[0, 0], [10, 0], [0, 5]]}},
    },
    "animations": {
        "wave": {"tracks": {"arm": {"rotation": [[1, 90]]}}, "events": [
            {"time": 1, "name": "done"},
            {"name": "begun"},
            {"time": 0.5, "name": "spark", "int": 3, "float": 0.25, "string": "hand"},
            {"time": 0.5, "name": "sound"}]},
        "walk": {"loop": true, "tracks": {"body": {"offset": [[0.5, [30, 0]]]}}, "events": [{"name": "step"}]},
        "change": {"tracks": {
            "body": {"picture": [[0.5, "green.png"], [1, ""]], "opacity": [[1, 255], [2, 0]]},
            "arm": {"picture": "red.png", "color": "#800000"}}},
        "settle": {"fadeIn": 0.5},
        "still": {"loop": true},
    }})";

// The numbers are x, y, width and height. The sheet is one row of frames, so only x differs.
std::string frameEntry(const std::string& name, int x)
{
    return fmt::format(
        "<key>{}</key><array><real>{}</real><real>0</real><real>20</real><real>20</real></array>", name, x);
}

class RigTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Bitmap sheet(40, 20, green);
        // The left half of each row turns red and the rest stays green, which puts red.png at x 0
        // and green.png at x 20.
        for (int row = 0; row < sheet.height(); ++row)
            std::fill_n(sheet.pixels().begin() + std::ptrdiff_t(row) * sheet.width(), sheet.width() / 2, red);
        writePicture("doll.png", sheet);
        assets.write("doll.atlas",
                     "<plist><dict><key>texture</key><string>doll.png</string><key>frames</key><dict>" +
                         frameEntry("red.png", 0) + frameEntry("green.png", 20) + "</dict></dict></plist>");
        assets.write("toys/Doll.json", doll);
    }

    // In the middle of the screen, with all that it tells written down in `heard`.
    Skeleton* addDoll(float scale = 1, const std::string& rigFile = "toys/Doll.json",
                      const std::string& sheetFile = "doll.atlas")
    {
        Skeleton* rig = add<Skeleton>(rigFile, sheetFile, scale);
        rig->setPosition({100, 100});
        rig->setEventCallback([this](const RigEvent& event) { heard.push_back(event.name); });
        rig->setEndCallback([this](const std::string& name) { heard.push_back("end of " + name); });
        return rig;
    }

    // Empties the list too, so the next check sees only what was told since this one.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

} // namespace

TEST_F(RigTest, DrawsItsBonesInOrderInOneCall)
{
    Skeleton* rig = addDoll(2);
    // At scale 2 the body covers x 80 to 120 and the arm 100 to 140. They overlap at 110, where
    // the arm's z of -1 puts it behind.
    EXPECT_EQ(pixelAt(110, 100), red);
    EXPECT_EQ(pixelAt(135, 100), green);
    EXPECT_EQ(drawCalls(), 1);

    rig->play("wave");
    game.wait(1);
    // A quarter turn about its left end leaves the arm between y 60 and 100, so 135 is empty and
    // 65 is green.
    EXPECT_EQ(pixelAt(135, 100), black);
    EXPECT_EQ(pixelAt(100, 65), green);

    rig->setColor(green);
    rig->setOpacity(128);
    // The rig's colour multiplies its pictures: the green arm stays green and the red body turns
    // black. Opacity 128 then lets about half of the arm through.
    EXPECT_THAT(pixelAt(100, 65), LooksLike(Color{0, 128, 0}));
    EXPECT_EQ(pixelAt(100, 110), black);
}

TEST_F(RigTest, SwapsPicturesAndHandsOpacityDownToOtherBones)
{
    addDoll()->play("change");
    EXPECT_EQ(pixelAt(95, 100), red);
    // Only the arm covers x 115 at scale 1. Its red picture times #800000 gives 128.
    EXPECT_THAT(pixelAt(115, 100), LooksLike(Color{128, 0, 0}));
    game.wait(0.5);
    EXPECT_EQ(pixelAt(95, 100), green);
    game.wait(1);
    EXPECT_EQ(pixelAt(95, 100), black);
    // At 1.5 seconds the body shows nothing, yet its opacity, halfway from 255 to 0, still halves
    // the arm's 128 to 64.
    EXPECT_THAT(pixelAt(115, 100), LooksLike(Color{64, 0, 0}));
}

TEST_F(RigTest, BonesAndPolygonsAreInTheSpaceOfItsChildren)
{
    Skeleton* rig = addDoll(2);
    // The rig's scale is already in these points: the hand lies at 20 * 2 = 40, and the palm
    // corner (10, 0) at 40 + 20 = 60.
    EXPECT_THAT(rig->polygon("hand", "palm").points, ElementsAre(IsAt(40, 0), IsAt(60, 0), IsAt(40, 10)));

    rig->play("wave");
    game.wait(1);
    // The turn is clockwise and takes (x, y) to (y, -x), so (40, 10) becomes (10, -40).
    EXPECT_THAT(rig->polygon("hand", "palm").points, ElementsAre(IsAt(0, -40), IsAt(0, -60), IsAt(10, -40)));
    Sprite* ring = create<Sprite>(writePicture("ring.png", 4, 4, blue));
    ring->setPosition(rig->bonePosition("hand"));
    rig->addChild(ring);
    // The ring sits at y 60 and covers 58 to 62. Were a child scaled with the bones, it would
    // reach 64 and hide the green at 63.
    EXPECT_EQ(pixelAt(100, 61), blue);
    EXPECT_EQ(pixelAt(100, 63), green);

    rig->showSetupPose();
    EXPECT_THAT(rig->bonePosition("hand"), IsAt(40, 0));
    EXPECT_EQ(rig->currentAnimation(), "");
}

TEST_F(RigTest, TellsEventsAndEndsOnTimeAndGoesOnToWhatIsQueued)
{
    Skeleton* rig = addDoll();
    rig->play("wave");
    rig->queue("walk");
    game.step(29);
    EXPECT_THAT(takeHeard(), ElementsAre("begun"));
    game.step();
    EXPECT_THAT(takeHeard(), ElementsAre("spark", "sound"));

    rig->pause();
    game.wait(3);
    rig->resume();
    // The pause must not count: these are frames 31 to 60 of wave, however long the wait was.
    game.step(30);
    EXPECT_THAT(takeHeard(), ElementsAre("done", "end of wave"));
    EXPECT_EQ(rig->currentAnimation(), "walk");

    game.wait(0.75);
    // Walk loops because its file says so. After 0.75 seconds it is halfway through its second
    // round, so the body is offset by 15 and the hand lies at 20 + 15.
    EXPECT_THAT(takeHeard(), ElementsAre("step", "end of walk", "step"));
    EXPECT_THAT(rig->bonePosition("hand"), IsAt(35, 0));

    rig->queue("wave");
    // Playing drops the queue, so wave is never begun. An animation without length that loops ends
    // once a frame.
    rig->play("still");
    game.step(2);
    EXPECT_THAT(takeHeard(), ElementsAre("end of still", "end of still"));
}

TEST_F(RigTest, AnAnimationWithAFadeGlidesFromTheOneBefore)
{
    Skeleton* rig = addDoll();
    rig->play("walk", false);
    game.wait(1);
    rig->play("settle", true);
    // Walk has ended and holds its offset of 30. The fade takes 0.5 seconds, so after 0.25 the
    // body is at 15. The looping of settle, which has no length, must not start the fade again.
    for (const int x : {30, 15, 0, 0, 0, 0})
    {
        EXPECT_THAT(rig->bonePosition("body"), IsAt(x, 0));
        game.wait(0.25);
    }
}

TEST_F(RigTest, AnEventCallbackMayReplaceItselfAndTheAnimation)
{
    Skeleton* rig = addDoll();
    rig->play("wave");
    game.step();
    // The closure reads its own string after it has been replaced, and the event after another
    // animation has started, so the rig must keep both alive until the call returns. The sound
    // event, due at the same moment as spark, is then no longer told.
    rig->setEventCallback([&, next = std::string("walk")](const RigEvent& event) {
        rig->setEventCallback([this](const RigEvent& later) { heard.push_back(later.name); });
        rig->play(next, false);
        heard.push_back(fmt::format("{} {} {} {}", event.name, event.integer, event.number, event.text));
    });
    game.wait(3);
    EXPECT_THAT(heard, ElementsAre("begun", "spark 3 0.25 hand", "step", "end of walk"));
}

TEST_F(RigTest, AnEndCallbackMayReplaceItselfAndWhatIsQueued)
{
    Skeleton* rig = addDoll();
    rig->setEndCallback([&, next = std::string("settle")](const std::string& name) {
        // The end is told before the rig moves on, so the ended animation is still the current
        // one. Playing from here also drops the queued wave, which would otherwise be current in
        // the end.
        EXPECT_EQ(rig->currentAnimation(), name);
        rig->setEndCallback(nullptr);
        rig->play(next);
    });
    rig->play("walk");
    rig->queue("wave");
    game.wait(3);
    EXPECT_EQ(rig->currentAnimation(), "settle");
    EXPECT_FALSE(rig->isPlaying());
}

TEST_F(RigTest, ACallbackMayRemoveTheRigWhichThenSaysNoMore)
{
    const Weak<Skeleton> byEvent = addDoll();
    byEvent->setEventCallback([&](const RigEvent& event) {
        // Spark and sound are due on the same frame, so the rig must stop telling in the middle of
        // that frame once it is gone.
        heard.push_back(event.name);
        if (event.name == "spark")
            byEvent->removeFromParent();
    });
    byEvent->play("wave");
    const Weak<Skeleton> byEnd = addDoll();
    // Settle ends without taking time. If the removed rig went on to walk, its step event would be
    // heard.
    byEnd->setEndCallback([&](const std::string&) { byEnd->removeFromParent(); });
    byEnd->play("settle");
    byEnd->queue("walk");

    game.wait(2);
    EXPECT_FALSE(byEvent);
    EXPECT_FALSE(byEnd);
    EXPECT_THAT(heard, ElementsAre("begun", "spark"));
}

TEST_F(RigTest, AnArmatureIsCentredPlaysByIndexAndOutlivesItsFiles)
{
    addSpriteSheet("doll.atlas");
    addArmatureFile("toys/Doll.json");
    // The name is that of the file without folder and ending. The rig is made before its files are
    // removed and must keep what it needs from them.
    Armature* rig = add<Armature>("Doll");
    rig->setPosition({100, 100});
    removeArmatureFile("toys/Doll.json");
    removeArmatureFile("never/Added.json");
    removeSpriteSheet("doll.atlas");
    cache<Texture>().removeUnused();
    EXPECT_EQ(rig->boundingBox(), Rect(70, 80, 60, 40));
    EXPECT_EQ(pixelAt(90, 90), red);
    EXPECT_EQ(pixelAt(89, 90), black);

    rig->play(1);
    // Index 1 is walk, 0.5 seconds long, so 1.25 is halfway through the third round. Stopping
    // keeps that pose, with the body 15 right of 100.
    game.wait(1.25);
    EXPECT_TRUE(rig->isPlaying());
    rig->stop();
    game.wait(0.1);
    EXPECT_THAT(rig->toWorld(rig->bonePosition("body")), IsAt(115, 100));

    // Making the armature and playing it must give one report between them, not two.
    add<Armature>("Doll")->play(0);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("Doll: no armature file")));
}

TEST_F(RigTest, ABadFileIsReportedOnceAndDoesNoHarm)
{
    assets.write("Garbled.json", "{");
    assets.write("other.atlas",
                 "<plist><dict><key>texture</key><string>doll.png</string><key>frames</key><dict>" +
                     frameEntry("blue.png", 0) + "</dict></dict></plist>");
    // Every call that could trip over the missing data is made, and together they may add just one
    // report. Earlier rigs stay on the stage, so the count of draw calls covers them as well.
    const auto expectOneReport = [&](Rig* rig, const std::string& report) {
        rig->play("wave");
        rig->play(0);
        rig->queue("walk");
        game.wait(1);
        rig->polygon("hand", "palm");
        rig->showSetupPose();
        EXPECT_EQ(drawCalls(), 0);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(report)));
    };
    expectOneReport(addDoll(1, "missing.json"), "missing.json: no such file");
    expectOneReport(addDoll(1, "toys/Doll.json", "missing.atlas"), "missing.atlas: no such file");
    // Though nothing is drawn, an end has been told, so code that waits for one is not left
    // hanging.
    EXPECT_THAT(heard, testing::Contains("end of wave"));
    // This sheet lacks both pictures of the doll, but only the first is reported.
    expectOneReport(addDoll(1, "toys/Doll.json", "other.atlas"), "no frame \"red.png\"");
    addArmatureFile("Garbled.json");
    expectOneReport(add<Armature>("Garbled"), "Garbled.json: line 1");
}

TEST_F(RigTest, ReportsNamesThatItsFileLacksAndPlaysOn)
{
    Skeleton* rig = addDoll();
    rig->play("walk");
    rig->play("fly");
    // With five animations the last index is 4, so 5 is just past the end.
    rig->play(5);
    rig->play(-1);
    // An unknown bone answers with the origin and an unknown polygon with one that contains
    // nothing. With the three refused plays that makes five reports.
    EXPECT_THAT(rig->bonePosition("tail"), IsAt(0, 0));
    EXPECT_FALSE(rig->polygon("hand", "thumb").contains({}));
    EXPECT_THAT(errors.take(), testing::SizeIs(5));
    EXPECT_EQ(rig->currentAnimation(), "walk");
}

TEST(RigDataTest, RefusesWhatIsMalformed)
{
    const auto bones = [](const std::string& list) { return R"({"bones": {)" + list + "}}"; };
    const auto animation = [](const std::string& keys) {
        return R"({"bones": {"b": {}}, "animations": {"a": {)" + keys + "}}}";
    };
    // A thousand empty bones exceed what a list may hold. The last comma does no harm.
    std::string crowd;
    for (int i = 0; i < 1000; ++i)
        crowd += fmt::format(R"("{}": {{}},)", i);
    // Each pair is a text and a part of the message it must be refused with. Since a parent has to
    // come first, a bone cannot be its own ancestor. Events count as keys, so a duration of 1 is
    // too short for an event at 2.
    expectRefusals(
        RigData::parse,
        {
            {"{}", "\"bones\" is missing"},
            {bones(R"("a": {"parent": "a"})"), "no bone before this one"},
            {bones(R"("a": {"parent": "b"}, "b": {"parent": "a"})"), "bones.a.parent: no bone before"},
            {bones(R"("a": {}, "a": {})"), "used twice"},
            {bones(crowd), "too long"},
            {bones(R"("a": {"angle": 5})"), "unknown key"},
            {bones(R"("a": {"polygons": {"p": [[0, 0], [1, 1]]}})"), "three corners"},
            {animation(R"("tracks": {"c": {}})"), "tracks.c: there is no such bone"},
            {animation(R"("tracks": {"b": {"picture": [[0, 1]]}})"), "expected a text"},
            {animation(R"("duration": -1)"), "before its last key"},
            {animation(R"("duration": 1, "events": [{"time": 2, "name": "e"}])"), "before its last key"},
            {animation(R"("events": [{"time": -1, "name": "e"}])"), "times start at 0"},
            {animation(R"("events": [{"time": 1}])"), "\"name\" is missing"},
        });
}

} // namespace tests
