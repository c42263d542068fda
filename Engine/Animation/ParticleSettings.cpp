/*
 * Reads a particle file into one settings object in three passes: what is emitted, how a particle
 * is born and how it ages. Members that are absent keep the defaults of the struct. Failures
 * throw, so the caller never gets half-read settings. The check on the crowd comes last because it
 * combines the rate, the bursts and the duration with the life.
 */
#include "Engine/Animation/ParticleSettings.h"

#include "Engine/Animation/Motion.h"
#include "Engine/Core/PropertyList.h"

#include <fmt/core.h>

#include <cmath>

namespace engine
{

namespace
{

using Range = ParticleSettings::Range;

float parseNumber(const Json& value)
{
    return value.as<float>();
}

float parseAmount(const Json& value)
{
    if (value.as<float>() < 0)
        value.fail("cannot be negative");
    return value.as<float>();
}

// The values of a member that is one value or an array of them; none when it is absent.
template <class Read>
auto parseList(const Json& root, const std::string& key, Read read)
{
    std::vector<std::invoke_result_t<Read, Json>> values;
    if (!root.has(key))
        return values;
    // A single value is treated as a list of one. An empty array falls through to the failure
    // below, so a member that is present yields at least one value.
    for (const Json& item : root[key].isArray() ? root[key].items() : std::vector{root[key]})
        values.push_back(std::invoke(read, item));
    if (values.empty())
        root[key].fail("expected at least one value");
    return values;
}

std::optional<Range> parseRange(const Json& root, const std::string& key, float (*read)(const Json&))
{
    const std::vector<float> limits = parseList(root, key, read);
    if (limits.empty())
        return std::nullopt;
    // One number is both front and back: 3 becomes 3 to 3 and [1, 3] becomes 1 to 3, while [3, 1]
    // fails.
    if (limits.size() > 2 || limits.front() > limits.back())
        root[key].fail("expected a number, or the lowest and the highest");
    return Range{limits.front(), limits.back()};
}

void parseEmission(const Json& root, ParticleSettings& settings)
{
    const auto amount = [&](const std::string& key, float fallback) {
        return root.has(key) ? parseAmount(root[key]) : fallback;
    };
    settings.rate = amount("rate", settings.rate);
    // The fraction is cut off, so 0.5 becomes 0 and counts as no burst in the check below.
    settings.burst = int(amount("burst", 0));
    settings.burstInterval = amount("burstInterval", settings.burstInterval);
    settings.duration = amount("duration", settings.duration);
    if (settings.rate == 0 && settings.burst == 0)
        root.fail("it needs a \"rate\" or a \"burst\"");
    // A single burst at the start leaves nothing more to emit. The duration is infinite by
    // default, and with that the system would never count as finished.
    if (settings.rate == 0 && settings.burstInterval == 0)
        settings.duration = 0;
}

void parseBirth(const Json& root, ParticleSettings& settings)
{
    settings.area = root.get("area", settings.area);
    settings.life = parseRange(root, "life", parseAmount).value_or(settings.life);
    // Drawing divides the age by the life, so 0 cannot be let through. Negative numbers have
    // already failed in parseAmount, and the default is 1, so the member exists when this fails.
    if (settings.life.low == 0)
        root["life"].fail("must be more than 0");
    settings.direction = parseRange(root, "direction", parseNumber).value_or(settings.direction);
    settings.speed = parseRange(root, "speed", parseNumber).value_or(settings.speed);
    settings.rotation = parseRange(root, "rotation", parseNumber).value_or(settings.rotation);
    settings.spin = parseRange(root, "spin", parseNumber).value_or(settings.spin);
    // Stays empty when absent, which tells newParticle to keep the picture's own size.
    settings.size = parseRange(root, "size", parseAmount);
    // The test keeps the default white. Without it an absent member would give an empty palette,
    // from which newParticle could not draw.
    if (root.has("palette"))
        settings.palette = parseList(root, "palette", &Json::as<Color>);
}

void parseAgeing(const Json& root, ParticleSettings& settings)
{
    settings.gravity = root.get("gravity", settings.gravity);
    if (root.has("drag"))
        settings.drag = parseAmount(root["drag"]);
    // Three values land at 0, 0.5 and 1 of the life. An absent list makes an empty curve, and
    // drawing then uses its rest value.
    settings.scale = Curve<float>::through(parseList(root, "scale", parseAmount));
    settings.color = Curve<Color>::through(parseList(root, "color", &Json::as<Color>));
    settings.opacity = Curve<float>::through(parseList(root, "opacity", parseOpacity));
}

// Estimates the crowd as if each particle lived the longest life. A rate of 100 with a life of up
// to 2 seconds and no end gives 200; bursts of 50 every 0.5 seconds add floor(2 / 0.5) + 1 = 5
// bursts, or 250, which makes 450.
float largestCrowd(const ParticleSettings& settings)
{
    const float overlap = std::min(settings.life.high, settings.duration);
    const float bursts = settings.burstInterval > 0 ? std::floor(overlap / settings.burstInterval) + 1 : 1;
    return settings.rate * overlap + float(settings.burst) * bursts;
}

} // namespace

ParticleSettings ParticleSettings::parse(const std::string& text)
{
    const Json root = parsePropertyList(text);
    root.allowOnly({"texture", "blend",   "free",      "rate",  "burst",    "burstInterval", "duration",
                    "area",    "life",    "direction", "speed", "rotation", "spin",          "size",
                    "palette", "gravity", "drag",      "scale", "color",    "opacity"});
    // These fill the first members by position, so their order in the struct matters.
    ParticleSettings settings{root["texture"].as<std::string>(), parseBlend(root), root.get("free", false)};
    if (settings.texture.empty())
        root["texture"].fail("expected the name of a picture");
    parseEmission(root, settings);
    parseBirth(root, settings);
    parseAgeing(root, settings);
    if (largestCrowd(settings) > mostParticles)
        root.fail(fmt::format("more than {} particles would be alive at once", mostParticles));
    return settings;
}

} // namespace engine
