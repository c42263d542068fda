/*
 * Writes small particle files, runs systems from them and checks pixels, particle counts and draw
 * calls. The helpers build the file's text from key and value pieces, and the fixture puts the
 * resulting system at (100, 100), the point that the expected pixels are measured from. The last
 * test skips the scene and gives malformed text straight to the parser.
 */
#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Refusals.h"

#include <fmt/format.h>

namespace tests
{

using namespace engine;

namespace
{

// A single value is written as a bare number and several as an array, so the same helper serves
// plain settings, ranges such as speed, and start and end pairs such as scale.
std::string numbers(const std::string& key, const std::vector<double>& values)
{
    const std::string reals = fmt::format("<real>{}</real>", fmt::join(values, "</real><real>"));
    return "<key>" + key + "</key>" + (values.size() == 1 ? reals : "<array>" + reals + "</array>");
}

std::string number(const std::string& key, double value)
{
    return numbers(key, {value});
}

std::string word(const std::string& key, const std::string& value)
{
    return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

std::string particleFile(const std::string& entries, const std::string& texture = "dot.png")
{
    return "<plist><dict>" + word("texture", texture) + entries + "</dict></plist>";
}

class ParticleTest : public EngineTest
{
protected:
    // A system of white squares of 10 x 10 in the middle of the screen.
    ParticleSystem* addSystem(const std::string& entries)
    {
        // Both files must exist before the system is added, since it is created from the plist,
        // which names the picture.
        writePicture("dot.png", 10, 10, white);
        assets.write("effect.plist", particleFile(entries));
        ParticleSystem* system = add<ParticleSystem>("effect.plist");
        system->setPosition({100, 100});
        return system;
    }
};

} // namespace

TEST_F(ParticleTest, AParticleFliesFallsGrowsAndFades)
{
    // Direction 90 points right. After one second the particle has flown 50 to the right and
    // fallen 80 / 2 = 40, to (150, 60); its size is 20 * 2 = 40, so it covers x 130 to 170, and
    // its opacity is half. Yellow times magenta leaves red.
    addSystem(number("burst", 1) + number("life", 2) + number("direction", 90) + number("speed", 50) +
              numbers("gravity", {0, -80}) + number("size", 20) + numbers("scale", {1, 3}) +
              word("palette", "#ffff00") + word("color", "#ff00ff") + numbers("opacity", {255, 0}));
    game.step();
    EXPECT_EQ(pixelAt(109, 109), red);
    EXPECT_EQ(pixelAt(111, 109), black);

    game.wait(1);
    EXPECT_THAT(pixelAt(131, 41), LooksLike(Color{128, 0, 0}));
    EXPECT_THAT(pixelAt(168, 78), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(pixelAt(171, 60), black);
}

TEST_F(ParticleTest, SpinsAndAddsLight)
{
    addSystem(number("burst", 2) + number("size", 40) + number("spin", 90) + word("blend", "add") +
              word("color", "#400000"));
    // The particles are born in the first frame, and 30 more turn them by 45 degrees. A corner now
    // reaches about 28 to the right, past x 124, while (118, 118) is no longer covered. Two layers
    // of 64 add up to 128.
    game.step(31);
    EXPECT_THAT(pixelAt(124, 100), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(pixelAt(118, 118), black);
}

TEST_F(ParticleTest, FreeParticlesStayBehindAndAttachedOnesFollow)
{
    ParticleSystem* system = addSystem(number("burst", 1));
    game.step();
    scene().setPosition({40, 0});
    EXPECT_EQ(pixelAt(140, 100), white);
    EXPECT_EQ(pixelAt(100, 100), black);

    // The particle was born while the system was attached, yet once the system is free it is drawn
    // where it was born, at x 100, whatever the scene's shift or the system's rotation.
    system->setFree(true);
    system->setRotation(30);
    EXPECT_EQ(pixelAt(140, 100), black);
    EXPECT_EQ(pixelAt(100, 100), white);
}

TEST_F(ParticleTest, EmitsForItsDurationThenRemovesItself)
{
    const Weak<ParticleSystem> system =
        addSystem(number("rate", 10) + number("burst", 3) + number("burstInterval", 0.6) +
                  number("duration", 1) + number("life", 2));
    system->setRemovesWhenFinished(true);
    // A copy of the shared dice, compared at the end to show that particles draw no numbers from
    // it, so that effects cannot change other random results.
    Random untouched = dice();
    game.wait(0.5);
    EXPECT_EQ(system->particleCount(), 5 + 3);
    game.wait(1.4);
    // Bursts come at 0 and 0.6 s; the next would be at 1.2 s, after the duration of 1 s. Nothing
    // has died yet at 1.9 s, as a life is 2 s. The last particles are gone by 3 s, and the system
    // goes with them.
    EXPECT_EQ(system->particleCount(), 10 + 6);
    game.wait(1);
    EXPECT_TRUE(system);
    game.wait(0.1);
    EXPECT_FALSE(system);
    EXPECT_EQ(dice().next(), untouched.next());
}

TEST_F(ParticleTest, AnEndlessSystemStopsRestartsAndIsCloned)
{
    ParticleSystem* system = addSystem(number("rate", 20));
    system->setFree(true);
    game.wait(30);
    // The file sets no life; 20 particles at a rate of 20 mean that it is one second.
    EXPECT_EQ(system->particleCount(), 20);

    system->stop();
    // The clone takes over the living particles, the stopped state and the free flag, so both
    // shrink to 10 in step.
    ParticleSystem* copy = clone(system);
    scene().addChild(copy);
    game.wait(0.5);
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_EQ(copy->particleCount(), 10);
    EXPECT_TRUE(copy->isFree());

    game.wait(0.5);
    EXPECT_TRUE(system->isFinished());
    system->restart();
    game.wait(0.25);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, ABatchIsOneDrawCallAndKeepsToItsCapacity)
{
    // Held by a Ptr so that the system outlives its removal from the scene until the batch takes
    // it.
    const Ptr<ParticleSystem> first = addSystem(number("burst", 30));
    first->removeFromParent();
    ParticleSystem* second = clone(first.get());
    ParticleBatch* batch = add<ParticleBatch>(first->texture(), 50);
    batch->addChild(first.get());
    batch->addChild(second);
    game.step();
    // Each system wants 30 at once, 60 together, but the batch has room for 50 between them.
    EXPECT_EQ(first->particleCount() + second->particleCount(), 50);
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(ParticleTest, ABadFileIsReportedOnceAndFinishesAtOnce)
{
    assets.write("garbled.plist", "<plist><dict>");
    assets.write("bare.plist", particleFile(number("rate", 5), "lost.png"));
    for (const std::string file : {"missing.plist", "garbled.plist", "bare.plist"})
    {
        // A second system from the same file must not report the error again.
        add<ParticleSystem>(file);
        const Weak<ParticleSystem> system = add<ParticleSystem>(file);
        system->setRemovesWhenFinished(true);
        game.step();
        EXPECT_FALSE(system) << file;
        EXPECT_EQ(drawCalls(), 0) << file;
        EXPECT_THAT(errors.take(), testing::SizeIs(1)) << file;
    }
}

TEST(ParticleSettingsTest, RefusesWhatIsMalformed)
{
    // Supplies a valid rate, so that the added entry is the only thing wrong with the file.
    const auto steady = [](const std::string& entries) { return particleFile(number("rate", 5) + entries); };
    expectRefusals(
        ParticleSettings::parse,
        {
            {"<plist><dict/></plist>", "\"texture\" is missing"},
            {particleFile(number("rate", 5), ""), "texture: expected the name"},
            {particleFile(""), "needs a \"rate\" or a \"burst\""},
            {particleFile(number("rate", -1)), "rate: cannot be negative"},
            {particleFile(number("burst", 1e6)), "would be alive at once"},
            {particleFile(number("burst", 1) + number("burstInterval", 1e-30)), "would be alive at once"},
            {steady(number("life", 1000)), "would be alive at once"},
            {steady(number("life", 0)), "life: must be more than 0"},
            {steady(numbers("speed", {9, 1})), "the lowest and the highest"},
            {steady("<key>palette</key><array/>"), "at least one value"},
            {steady(word("blend", "erase")), "unknown word"},
            {steady(number("sped", 1)), "sped: unknown key"},
        });
}

} // namespace tests
