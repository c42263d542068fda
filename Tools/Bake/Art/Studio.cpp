/*
 * Puts together the markup, framing and backing of a variant. The constructor loads drawings and
 * palettes, and `artworkFor` only reads them: it settles the drawing and the colours first, then
 * composes the elements with both.
 */
#include "Tools/Bake/Art/Studio.h"

#include "Tools/Bake/Art/Composer.h"

namespace bake
{

using namespace engine;

namespace
{

// A backing is a picture of its own, but from the same drawing and in the same colours unless it says
// otherwise.
Variant backingOf(const Settings& front)
{
    // Framing, guide and ids are not taken over, so the backing has the defaults for whatever it
    // does not give.
    Settings settings{
        .drawing = front.drawing, .palettes = front.palettes, .text = front.text, .words = front.words};
    settings.apply(*front.backing);
    // A backing has no name from which an id could be taken.
    if (!settings.ids)
        front.backing->fail("\"id\" is missing");
    return {.settings = settings};
}

} // namespace

Studio::Studio(const Sources& sources, Problems& problems)
    : _drawings(sources, problems), _palettes(sources, problems)
{}

Artwork Studio::artworkFor(const Variant& variant, const std::string& manifest) const
{
    const Settings& settings = variant.settings;
    const std::string drawing = settings.drawing.empty()
                                    ? withExtension(manifest, ".svg")
                                    : _drawings.locate(settings.fill(settings.drawing), manifest);
    // A copy of the base colours, over which the palettes go from the outermost level to the
    // innermost.
    Colors colors = _palettes.base();
    for (const Json& palette : settings.palettes)
        _palettes.apply(palette, colors);

    const auto markupOf = [&](const std::vector<std::string>& ids) {
        std::vector<Element> elements;
        for (const std::string& id : ids)
            elements.push_back(_drawings.find(settings.fill(id), drawing));
        return compose(elements, colors, settings.fill(settings.text), _drawings, _palettes);
    };
    // Without ids the variant's file name serves as one: "trees/oak.png" shows "oak".
    const std::string stem = std::filesystem::path(variant.name).stem();
    // A backing may have a backing too. The calls end at the first without one.
    return {
        .markup = markupOf(settings.ids.value_or(std::vector{stem})),
        .guide = settings.guide.empty() ? "" : markupOf({settings.guide}),
        .framing = settings.framing,
        .backing =
            settings.backing ? std::make_shared<Artwork>(artworkFor(backingOf(settings), manifest)) : nullptr,
    };
}

} // namespace bake
