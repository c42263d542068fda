#pragma once

#include "Engine/Render/Texture.h"

namespace engine
{

enum class Alignment
{
    Left,
    Center,
    Right,
};

/// How a text is set.
struct TextStyle
{
    /// The asset name of a TrueType file.
    std::string font;
    /// In design units.
    float fontSize = 28;
    Alignment alignment = Alignment::Center;
};

/// A UTF-8 text in white, in lines no wider than `wrapWidth` unless that is 0, as sharp as the screen can
/// show. Null for empty lines, and for a bad font file, which is reported.
Ptr<Texture> renderText(const std::string& text, const TextStyle& style, float wrapWidth);

} // namespace engine
