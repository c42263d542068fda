/*
 * Works out what a manifest says about a picture. `variantsOf` starts from one blank `Settings`,
 * applies the levels in order and multiplies the result by the lists under "each"; `apply` hands
 * every key of a level to `set`. Later levels write over earlier ones, but palettes pile up. Names
 * are filled in last, when all words are known.
 */
#include "Tools/Bake/Art/Settings.h"

#include "Tools/Bake/Placeholders.h"

#include <algorithm>

namespace bake
{

using namespace engine;

namespace
{

// What a level may hold beside settings. The manifest's reader sees to it that each stands in its place.
const std::vector<std::string_view> structureKeys{"each", "frames", "characters", "except"};

std::vector<std::string> readIds(const Json& value)
{
    std::vector<std::string> ids;
    for (const Json& id : value.isArray() ? value.items() : std::vector{value})
        ids.push_back(id.as<std::string>());
    return ids;
}

void readCanvas(const Json& value, Settings& settings)
{
    // A canvas is a box, the id of a guide element or "tight", which leaves both unset. Clearing
    // both first keeps an earlier level's choice from surviving beside the new one.
    settings.framing.box.reset();
    settings.guide.clear();
    if (!value.isText())
    {
        settings.framing.box = value.as<Rect>();
        if (settings.framing.box->size.isEmpty())
            value.fail("a canvas needs a width and a height");
    }
    else if (value.as<std::string>() != "tight")
        settings.guide = value.as<std::string>();
}

template <class Number>
Number atLeast(Number least, const Json& value)
{
    // The type of `least` decides how the value is read: 0 asks for an `int`, 0.001f for a
    // `float`. The limit itself is allowed.
    if (value.as<Number>() < least)
        value.fail("the number is too small");
    return value.as<Number>();
}

std::string wordOf(const Json& item)
{
    return item.isNumber() ? std::to_string(item.as<int>()) : item.as<std::string>();
}

// The settings for each word of one list.
std::vector<Settings> choices(const Settings& common, const std::string& variable, const Json& list)
{
    std::vector<Settings> result;
    // Every choice starts as its own copy of `common`, so the choices do not affect each other.
    // The reference holds only until the next call, which may move the vector's contents.
    const auto choose = [&](const std::string& word) -> Settings& {
        result.push_back(common);
        result.back().words[variable] = word;
        return result.back();
    };
    if (list.isArray())
    {
        // The item is both the word and the value: "id": ["a", "b"] gives one variant with the id
        // "a" and one with "b". If the variable names no setting, only the word is kept.
        for (const Json& item : list.items())
            choose(wordOf(item)).set(variable, item);
    }
    else
    {
        for (const auto& [word, value] : list.members())
        {
            // If the variable names a setting, the value is meant for it. Otherwise the value is a
            // level of its own, as in "state": {"on": {"id": "lamp"}}.
            if (Settings& settings = choose(word); !settings.set(variable, value))
                settings.apply(value);
        }
    }
    // An empty list would multiply the variants down to none, and the entry would vanish without a
    // word.
    if (result.empty())
        list.fail("the list is empty");
    return result;
}

} // namespace

void Settings::apply(const Json& level, const std::vector<std::string_view>& otherKeys)
{
    if (level.isText() || level.isArray())
    {
        ids = readIds(level);
        return;
    }
    // This looks at one level only, since a later level may well give a size where an earlier one
    // gave a scale.
    if (level.has("scale") && level.has("size"))
        level.fail("give a scale or a size, not both");
    for (const auto& [key, value] : level.members())
    {
        // Keys in `otherKeys` are let through here without being read.
        if (!set(key, value) && std::ranges::find(otherKeys, key) == otherKeys.end())
            value.fail("unknown key");
    }
}

bool Settings::set(const std::string& key, const Json& value)
{
    constexpr float smallestScale = 0.001f;
    if (key == "drawing")
        drawing = value.as<std::string>();
    else if (key == "id")
        ids = readIds(value);
    else if (key == "palette")
        palettes.push_back(value);
    else if (key == "text")
        text = wordOf(value);
    else if (key == "canvas")
        readCanvas(value, *this);
    else if (key == "margin")
        framing.margin = atLeast(0, value);
    else if (key == "scale")
    {
        framing.scale = atLeast(smallestScale, value);
        // A size from an earlier level would otherwise remain beside the new scale.
        framing.size.reset();
    }
    else if (key == "size")
        framing.size = value.as<Size>();
    else if (key == "backing")
        backing = value;
    else if (key == "offset")
        framing.offset = value.as<Vec2>();
    else if (key == "dense")
        dense = value.as<bool>();
    else
        return false;
    return true;
}

std::string Settings::fill(const std::string& pattern) const
{
    return fillPlaceholders(pattern, [this](const std::string& variable) {
        if (!words.contains(variable))
            throw ContentError(placeholder(variable) +
                               " is not a list that the name mentions and \"each\" gives");
        return words.at(variable);
    });
}

std::vector<Variant> variantsOf(const std::string& name, const std::vector<Json>& levels, const Words& chosen)
{
    std::vector<Settings> all(1);
    for (const Json& level : levels)
    {
        // A level's own settings go in before its lists, so that the choices can override them.
        for (Settings& settings : all)
            settings.apply(level, structureKeys);
        for (const auto& [variable, list] : level.members("each"))
        {
            // A list that the name does not mention would yield several variants of one name, so
            // it is skipped unless its word is chosen. Mentioned lists of 2 and 3 words make 6
            // variants.
            const bool isChosen = chosen.contains(variable);
            if (!isChosen && name.find(placeholder(variable)) == std::string::npos)
                continue;
            std::vector<Settings> multiplied;
            for (const Settings& common : all)
            {
                std::ranges::copy_if(choices(common, variable, list), std::back_inserter(multiplied),
                                     [&](const Settings& choice) {
                                         // A chosen variable keeps just the variants with its
                                         // word. If the list lacks that word, none are left.
                                         return !isChosen || choice.words.at(variable) == chosen.at(variable);
                                     });
            }
            all = std::move(multiplied);
        }
    }

    std::vector<Variant> variants;
    // Initializers in braces run from left to right, so the name is filled in before the settings
    // are moved away.
    for (Settings& settings : all)
        variants.push_back({settings.fill(name), std::move(settings)});
    return variants;
}

} // namespace bake
