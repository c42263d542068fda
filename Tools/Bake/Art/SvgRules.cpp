/*
 * Holds SVG markup to what the renderer can draw, by lists of known names and by tests of values.
 * `checkElement` and `checkAttribute` look up a name and, for an attribute, go on to its value;
 * `checkTarget` asks whether a reference ends at a fitting kind of element. They return in silence
 * or throw `ContentError`. None of them parses markup or follows a reference: the caller hands
 * over the names and values. The word lists are filled at start-up and only read afterwards.
 */
#include "Tools/Bake/Art/SvgRules.h"

#include "Tools/Bake/Art/SvgSyntax.h"
#include "Tools/Bake/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace bake
{

using namespace engine;

namespace
{

using Words = std::unordered_set<std::string_view>;

// Splits at single spaces. The words are views into `text`, which therefore has to outlive the
// set; the calls here pass literals, which do. In "a b" the first search ends at 1, and the second
// finds nothing, so `min` makes the end 3 and the loop stops. Where a list is glued together from
// several literals, each seam needs its one space, or two names become one.
Words wordsOf(std::string_view text)
{
    Words words;
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = std::min(text.find(' ', start), text.size());
        words.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Besides being allowed, these may stand at the end of an "href", as `isFitTarget` has it.
const Words drawables = wordsOf("circle ellipse g line path polygon polyline rect svg symbol text use");

const Words otherElements = wordsOf(
    "clipPath defs filter linearGradient marker mask pattern radialGradient stop tspan feBlend feColorMatrix "
    "feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap feDistantLight "
    "feFlood "
    "feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge feMergeNode feMorphology feOffset fePointLight "
    "feSpecularLighting feSpotLight feTile feTurbulence");

// The check is not told which element an attribute stands on, so a name listed here passes on any
// of them.
const Words attributes = wordsOf(
    // Places and shapes
    "cx cy d dx dy fr fx fy height href offset points preserveAspectRatio r rx ry transform viewBox width x "
    "x1 "
    "x2 y y1 y2 "
    // Paint
    "clip-path clip-rule color display fill fill-opacity fill-rule filter isolation marker-end marker-mid "
    "marker-start mask mix-blend-mode opacity overflow paint-order shape-rendering stop-color stop-opacity "
    "stroke "
    "stroke-dasharray stroke-dashoffset stroke-linecap stroke-linejoin stroke-miterlimit stroke-opacity "
    "stroke-width visibility "
    // Lettering
    "baseline-shift font-family font-size font-style font-weight letter-spacing text-anchor text-decoration "
    "xml:space "
    // Definitions
    "clipPathUnits filterUnits gradientTransform gradientUnits markerHeight markerUnits markerWidth "
    "maskContentUnits maskUnits orient patternContentUnits patternTransform patternUnits primitiveUnits refX "
    "refY "
    "spreadMethod "
    // Filters
    "amplitude azimuth baseFrequency bias color-interpolation-filters diffuseConstant divisor edgeMode "
    "elevation "
    "exponent flood-color flood-opacity in in2 intercept k1 k2 k3 k4 kernelMatrix lighting-color "
    "limitingConeAngle mode numOctaves operator order pointsAtX pointsAtY pointsAtZ preserveAlpha radius "
    "result "
    "scale seed slope specularConstant specularExponent stdDeviation stitchTiles surfaceScale tableValues "
    "targetX "
    "targetY type values xChannelSelector yChannelSelector z");

// `isNumberList` takes one number or many, so "width" and "points" can share this list.
const Words numberAttributes =
    wordsOf("cx cy fill-opacity height offset opacity points r rx ry stdDeviation stop-opacity "
            "stroke-opacity stroke-width viewBox width x x1 x2 y y1 y2");
const Words transformAttributes = wordsOf("gradientTransform patternTransform transform");
const Words colorAttributes = wordsOf("color fill flood-color lighting-color stop-color stroke");
// The other colour words are left out, since "pink" is far more often a slip for "$pink" than meant.
const Words colorWords =
    wordsOf("black context-fill context-stroke currentColor inherit none transparent white");

// A pattern counts as a gradient here, since "fill" and "stroke" can refer to either.
const Words gradients = wordsOf("linearGradient pattern radialGradient");

// "#f2589c" has 6 digits and passes, "#f2589" has 5 and does not. For an empty value `digits`
// wraps round to a huge number, but `starts_with` then fails.
bool isHexColor(std::string_view value)
{
    const size_t digits = value.size() - 1;
    return value.starts_with('#') && (digits == 3 || digits == 4 || digits == 6 || digits == 8) &&
           std::ranges::all_of(value.substr(1), [](unsigned char c) { return std::isxdigit(c); });
}

// What follows a "$", or stands before a closing bracket, is not looked into: "$pink", "rgb(1, 2,
// 3)" and "url(#glow)" pass by their first or last character.
bool isColor(std::string_view value)
{
    return value.starts_with('$') || isHexColor(value) || colorWords.contains(value) || value.ends_with(')');
}

// Turns 'Some Font' into Some Font. A value that does not open with a single quote comes back as
// it is.
std::string_view unquoted(std::string_view value)
{
    return value.size() > 1 && value.starts_with('\'') ? value.substr(1, value.size() - 2) : value;
}

// Chooses the grammar by the attribute's name. An attribute that has no grammar here passes with
// any value.
bool isWellFormed(std::string_view attribute, std::string_view value)
{
    if (attribute == "d")
        return isPathData(value);
    if (transformAttributes.contains(attribute))
        return isTransformList(value);
    return !numberAttributes.contains(attribute) || isNumberList(value);
}

bool isFitTarget(std::string_view attribute, std::string_view element)
{
    // An "href" may lead to a shape that is drawn again, or to a gradient whose stops are taken
    // over.
    if (attribute == "href")
        return drawables.contains(element) || gradients.contains(element);
    if (attribute == "fill" || attribute == "stroke")
        return gradients.contains(element);
    if (attribute == "clip-path")
        return element == "clipPath";
    // What is left is named after its element: "mask", "filter", "marker-end".
    return attribute.starts_with(element);
}

} // namespace

void checkElement(std::string_view name)
{
    // This name is in neither list and would be refused below anyway. It is tested first so that
    // the message can offer a replacement.
    if (name == "feDropShadow")
        throw ContentError("<feDropShadow> is not drawn: use a blur, an offset and a merge");
    if (!drawables.contains(name) && !otherElements.contains(name))
        throw ContentError(fmt::format("<{}> is not drawn", name));
}

// Goes from the name to the form of the value and then to its meaning, so the message tells of the
// most basic fault.
void checkAttribute(std::string_view name, std::string_view value)
{
    if (!attributes.contains(name))
        throw ContentError(fmt::format("the attribute \"{}\" is unknown or has no effect", name));
    if (!isWellFormed(name, value))
        throw ContentError(fmt::format("the value of \"{}\" is malformed", name));
    if (colorAttributes.contains(name) && !isColor(value))
        throw ContentError(fmt::format("\"{}\" is not a colour such as \"$pink\" or \"#f2589c\"", value));
    // The whole value is looked up as one family, so a list of fallbacks is not split up.
    if (name == "font-family" && !fonts().hasFamily(unquoted(value)))
        throw ContentError(fmt::format("\"{}\" is not one of the game's fonts", value));
}

void checkTarget(std::string_view attribute, std::string_view element)
{
    if (!isFitTarget(attribute, element))
        throw ContentError(fmt::format("\"{}\" leads to a <{}>", attribute, element));
}

} // namespace bake
