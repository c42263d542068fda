/*
 * Reads the palette files and turns expressions such as "$pink+40" into colours. The constructor
 * collects the palettes of all files first and reads the one called "base" before the rest, whose
 * colours may be made from base colours. After that the palettes stay unchanged: `apply` and
 * `applyNamed` write only to the caller's colours, so the order of calls decides which colour
 * wins.
 */
#include "Tools/Bake/Art/Palettes.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace bake
{

using namespace engine;

namespace
{

const std::string baseName = "base";
constexpr unsigned fullShade = 100;
constexpr float fullLevel = 255;

float lighter(float level, float amount)
{
    return std::lerp(level, 1.0f, amount);
}

// The weak channels fall faster than the strong, so that a shade grows richer instead of greyer.
float darker(float level, float amount)
{
    constexpr float richness = 1.5f;
    // With an amount of 0.4 a full channel falls to 0.6, while one of 0.5 falls to 0.6 * 0.5^1.6,
    // about 0.2, instead of 0.3.
    return (1 - amount) * std::pow(level, 1 + richness * amount);
}

Color shaded(Color color, std::string_view shade)
{
    unsigned percent = 0;
    // The sign is skipped because `from_chars` takes no plus. A lone sign, a second sign or
    // anything after the digits is refused.
    const auto [end, error] = std::from_chars(shade.begin() + 1, shade.end(), percent);
    if (error != std::errc() || end != shade.end() || percent > fullShade)
        throw ContentError(fmt::format("\"{0}\" is not a shade from -{1} to +{1}", shade, fullShade));

    const auto change = shade.front() == '+' ? lighter : darker;
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b})
        *channel = Color::channel(fullLevel * change(*channel / fullLevel, float(percent) / fullShade));
    return color;
}

// A colour may be made from one of `known` or from one before it.
Colors readColors(const Json& palette, Colors known)
{
    // `known` is a copy that grows with each colour read, so the caller's set stays as it is.
    Colors colors;
    for (const auto& [name, value] : palette.members())
    {
        if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }))
            value.fail("the name of a colour is made of letters and digits");
        // Only this palette's own colours count here, so it may replace a colour of `known`.
        // "pink": "$pink+20" is then made from the former pink.
        if (colors.contains(name))
            value.fail("this colour is given twice");
        const std::string text = value.as<std::string>();
        const Color color = text.starts_with('$') ? namedColor(text, known) : value.as<Color>();
        colors[name] = known[name] = color;
    }
    return colors;
}

void layOver(Colors& colors, const Colors& top)
{
    for (const auto& [name, color] : top)
        colors[name] = color;
}

} // namespace

Color namedColor(std::string_view expression, const Colors& colors)
{
    // Without a sign the whole expression is the name. In "$pink+40" the sign is at 5, which
    // leaves "pink" and the shade "+40".
    const size_t sign = std::min(expression.find_first_of("+-"), expression.size());
    const auto found = colors.find(expression.substr(1, sign - 1));
    if (found == colors.end())
        throw ContentError(fmt::format("unknown colour \"{}\"", expression.substr(0, sign)));
    return sign == expression.size() ? found->second : shaded(found->second, expression.substr(sign));
}

Palettes::Palettes(const Sources& sources, Problems& problems)
{
    struct Source
    {
        std::string file;
        Json colors;
    };
    std::map<std::string, Source> found;
    for (const std::string& file : sources.list(paletteFolder, ".json"))
    {
        problems.attempt({file}, [&] {
            for (const auto& [name, colors] : Json::parse(sources.read(file)).members())
            {
                // `insert` keeps the palette that was found first, and the later one is reported.
                if (const auto [known, isNew] = found.insert({name, {file, colors}}); !isNew)
                    problems.add({file, name}, "this palette is also in " + known->second.file);
            }
        });
    }

    // This has to come before the loop below, which hands `_base` to each palette. Without a
    // "base" palette it stays empty.
    if (const auto base = found.find(baseName); base != found.end())
        problems.attempt({base->second.file, baseName}, [&] { _base = readColors(base->second.colors, {}); });
    for (const auto& [name, source] : found)
        problems.attempt({source.file, name}, [&] { _palettes[name] = readColors(source.colors, _base); });
}

void Palettes::applyNamed(const std::string& name, Colors& colors) const
{
    const auto found = _palettes.find(name);
    if (found == _palettes.end())
        throw ContentError(fmt::format("unknown palette \"{}\"", name));
    layOver(colors, found->second);
}

void Palettes::apply(const Json& palette, Colors& colors) const
{
    // Items of a list are laid in order, so later ones win. Colours given in place may refer to
    // any colour laid so far.
    if (palette.isText())
        applyNamed(palette.as<std::string>(), colors);
    else if (palette.isArray())
        std::ranges::for_each(palette.items(), [&](const Json& item) { apply(item, colors); });
    else
        layOver(colors, readColors(palette, colors));
}

} // namespace bake
