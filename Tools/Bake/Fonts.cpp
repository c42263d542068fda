/*
 * Loads two font files into a fontconfig configuration of their own, which then becomes the
 * current one of the process. The constructor does all the loading, and the other methods only
 * read what it kept: each file's bytes for the fingerprint and the plan, and its character set for
 * testing texts.
 */
#include "Tools/Bake/Fonts.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace bake
{

using namespace engine;

namespace
{

const FcChar8* fontconfigText(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

} // namespace

Fonts::Fonts()
    : _fonts{{textFamily, LUMI_TEXT_FONT, "res/Fonts/Quicksand-Bold.ttf"},
             {"Leckerli One", LUMI_TITLE_FONT, "res/Fonts/LeckerliOne-Regular.ttf"}}
{
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (Font& font : _fonts)
        load(font, config.get());
    // Fontconfig takes a reference of its own here, so the configuration outlives `config`, and
    // with it the character sets that `_fonts` points to.
    FcConfigSetCurrent(config.get());
}

void Fonts::load(Font& font, FcConfig* config)
{
    const auto wrongFile = [&font] {
        return std::runtime_error(fmt::format("{} is missing or is not the font {}", font.path, font.family));
    };
    auto bytes = readFile(font.path);
    if (!bytes || !FcConfigAppFontAddFile(config, fontconfigText(font.path.c_str())))
        throw wrongFile();

    const FcFontSet* loaded = FcConfigGetFonts(config, FcSetApplication);
    // Added fonts go to the end of the set, so with one face to a file the first is read at index
    // 0 and the second at 1.
    const FcPattern* face = loaded->fonts[loaded->nfont - 1];
    FcChar8* family = nullptr;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch ||
        FcStrCmp(family, fontconfigText(font.family.c_str())) != 0 ||
        FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch)
        throw wrongFile();
    font.bytes = std::move(*bytes);
    font.characters = characters;
}

std::string Fonts::fingerprint() const
{
    std::string result;
    for (const Font& font : _fonts)
        result += fmt::format("{:x} ", std::hash<std::string>()(font.bytes));
    return result;
}

void Fonts::addTo(Plan& plan) const
{
    // The lambda refers to the `Font` and copies its bytes only when called, so this object must
    // outlive the plan's jobs.
    for (const Font& font : _fonts)
        plan.addFile(font.path, font.asset, [&font] { return font.bytes; });
}

bool Fonts::hasFamily(std::string_view family) const
{
    return std::ranges::find(_fonts, family, &Font::family) != _fonts.end();
}

bool Fonts::canWrite(std::string_view text) const
{
    while (!text.empty())
    {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(fontconfigText(text.data()), &character, int(text.size()));
        const auto hasGlyph = [&](const Font& font) { return FcCharSetHasChar(font.characters, character); };
        // Malformed UTF-8 gives no positive length. Spaces and control characters need no glyph,
        // and for the rest a glyph in either font will do.
        if (length <= 0 || (character > ' ' && std::ranges::none_of(_fonts, hasGlyph)))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

const Fonts& fonts()
{
    static const Fonts loaded;
    return loaded;
}

} // namespace bake
