/*
 * Holds the table of node types that a layout may name, and for each a reader that turns the
 * type's own keys into a maker. A reader runs while the plan is read: it checks values, notes
 * asset names in the shared set and captures what it needs by value. The maker it returns runs
 * later, once for each node built, and only then loads pictures and creates the node.
 */
#include "Engine/Widget/NodeKinds.h"

#include "Engine/Animation/Motion.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/ListView.h"
#include "Engine/Widget/LoadingBar.h"
#include "Engine/Widget/Text.h"

namespace engine
{

namespace
{

using Maker = NodeKind::Maker;
using FileNames = std::set<std::string>;

constexpr float largestFont = 500;

// `insert` gives the entry whether it is new or was there already, so an asset named twice is
// listed once.
std::string fileAt(const Json& name, FileNames& files)
{
    return *files.insert(name.as<std::string>()).first;
}

// A picture that is loaded only when the node is made. A layout may leave it to the code.
struct PictureName
{
    // A missing key leaves `file` empty and notes no asset; `load` then gives a default `Picture`.
    PictureName(const Json& node, const std::string& key, FileNames& files)
        : file(node.has(key) ? fileAt(node[key], files) : "")
    {}
    Picture load() const { return file.empty() ? Picture() : Picture(file); }

    std::string file;
};

template <class Plain>
Maker readPlain(const Json&, FileNames&)
{
    return [] { return make<Plain>(); };
}

Maker readSprite(const Json& node, FileNames& files)
{
    return [picture = PictureName(node, "picture", files), blend = parseBlend(node)] {
        auto sprite = make<Sprite>(picture.load());
        sprite->setBlend(blend);
        return sprite;
    };
}

Maker readPanel(const Json& node, FileNames&)
{
    return [fill = node.get("fill", transparent)] {
        auto panel = make<Panel>();
        panel->setFill(fill);
        return panel;
    };
}

// Returns the lambda itself and not a `Maker`, so that callers get a `Ptr<Kind>` back and can call
// the setters of `Button` or `LoadingBar`.
template <class Kind>
auto readPictured(const Json& node, FileNames& files)
{
    return [picture = PictureName(node, "picture", files), middle = node.get("middle", Rect())] {
        auto image = make<Kind>(picture.load());
        image->setStretchedMiddle(middle);
        return image;
    };
}

Maker readImage(const Json& node, FileNames& files)
{
    return readPictured<Image>(node, files);
}

Maker readButton(const Json& node, FileNames& files)
{
    return [makeButton = readPictured<Button>(node, files), pressed = PictureName(node, "pressed", files),
            greyed = PictureName(node, "greyed", files)] {
        auto button = makeButton();
        button->setPressedPicture(pressed.load());
        button->setGreyedPicture(greyed.load());
        return button;
    };
}

Maker readLoadingBar(const Json& node, FileNames& files)
{
    // "middle" is not among this kind's keys, so `NodePlan` has refused it before this runs and
    // the bar gets the default `Rect()`.
    return [makeBar = readPictured<LoadingBar>(node, files), percent = node.get("percent", 100.0f)] {
        auto bar = makeBar();
        bar->setPercent(percent);
        return bar;
    };
}

Maker readText(const Json& node, FileNames& files)
{
    TextStyle style{fileAt(node["font"], files)};
    style.fontSize = node.get("fontSize", style.fontSize);
    // Both bounds are allowed: 1 and 500 pass, 0.5 and 501 fail.
    if (style.fontSize < 1 || style.fontSize > largestFont)
        node["fontSize"].fail("no font can be set at this size");
    if (node.has("align"))
        style.alignment = node["align"].asOneOf<Alignment>(
            {{"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}});
    return [style, text = node.get<std::string>("text", "")] { return make<Text>(text, style); };
}

Maker readAtlasLabel(const Json& node, FileNames& files)
{
    const auto first = node.get<std::string>("first", "0");
    // `size()` counts bytes, so a character that takes several in UTF-8 is refused too.
    if (first.size() != 1)
        node["first"].fail("expected one character");
    const auto cell = node["cell"].as<Size>();
    // `[=]` copies `cell` and `first`; the named captures are worked out now, while `node` is
    // still there to read.
    return [=, text = node.get<std::string>("text", ""), atlas = fileAt(node["picture"], files),
            advance = node.get("advance", cell.width)] {
        auto label = make<AtlasLabel>(text, atlas, cell, first[0]);
        label->setAdvance(advance);
        return label;
    };
}

Maker readScrollView(const Json& node, FileNames&)
{
    auto direction = ScrollDirection::Vertical;
    if (node.has("direction"))
        direction = node["direction"].asOneOf<ScrollDirection>(
            {{"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal}});
    // The plan sets the view's "size" only after this maker has run, and `ScrollView::setSize`
    // then keeps the top in sight.
    return [direction, innerSize = node.get("innerSize", Size())] {
        auto view = make<ScrollView>(direction);
        view->setInnerSize(innerSize);
        return view;
    };
}

Maker readParticles(const Json& node, FileNames& files)
{
    return [file = fileAt(node["file"], files)] { return make<ParticleSystem>(file); };
}

} // namespace

const NodeKind& nodeKind(const Json& type)
{
    // The flag must be true only for classes derived from `Widget`: it lets "touchable" through,
    // whose setter casts the node to `Widget` unchecked. The table is static, so the references
    // given out stay valid.
    static const std::vector<NodeKind> kinds{
        {"Node", false, {}, readPlain<Node>},
        {"Sprite", false, {"picture", "blend"}, readSprite},
        {"Particles", false, {"file"}, readParticles},
        {"Panel", true, {"fill"}, readPanel},
        {"Image", true, {"picture", "middle"}, readImage},
        {"Button", true, {"picture", "middle", "pressed", "greyed"}, readButton},
        {"LoadingBar", true, {"picture", "percent"}, readLoadingBar},
        {"Text", true, {"text", "font", "fontSize", "align"}, readText},
        {"AtlasLabel", true, {"text", "picture", "cell", "first", "advance"}, readAtlasLabel},
        {"ScrollView", true, {"direction", "innerSize"}, readScrollView},
        {"ListView", true, {}, readPlain<ListView>},
    };
    const auto name = type.as<std::string>();
    const auto found = std::ranges::find(kinds, name, &NodeKind::type);
    if (found == kinds.end())
        type.fail("unknown type \"" + name + "\"");
    return *found;
}

} // namespace engine
