/*
 * Renders text to a texture with SDL_ttf. Sizes in design units are turned into pixels at the
 * current density, and the texture is given that density too. Font errors end in a report and a
 * null texture, not in an exception for the caller.
 */
#include "Engine/Render/Font.h"

#include "Engine/Core/Content.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine
{

namespace
{

class Font : public Ref
{
public:
    explicit Font(std::string bytes) : _bytes(std::move(bytes))
    {
        // The first font to be opened starts the library.
        if (!TTF_WasInit() && TTF_Init() != 0)
            throw ContentError(TTF_GetError());
        constexpr int anySize = 12;
        // `SDL_TRUE` hands the stream to SDL_ttf to close. The size is a placeholder, as `render`
        // sets its own.
        _font = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), int(_bytes.size())), SDL_TRUE, anySize);
        if (!_font)
            throw ContentError("not a font");
    }
    Font(const Font&) = delete;
    ~Font() override { TTF_CloseFont(_font); }

    Bitmap render(const std::string& text, int pixelSize, Alignment alignment, int wrapPixels)
    {
        // These settings stay on the font between calls, so each call sets them all.
        TTF_SetFontSize(_font, pixelSize);
        // Hinting would give each density its own widths, and so its own line breaks.
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
        TTF_SetFontWrappedAlign(_font, alignment == Alignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                       : alignment == Alignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                        : TTF_WRAPPED_ALIGN_RIGHT);
        const SDL_Color ink{white.r, white.g, white.b, white.a};
        return Bitmap::take(TTF_RenderUTF8_Blended_Wrapped(_font, text.c_str(), ink, wrapPixels));
    }

private:
    // The font reads from them for as long as it is open.
    std::string _bytes;
    TTF_Font* _font;
};

} // namespace

Ptr<Texture> renderText(const std::string& text, const TextStyle& style, float wrapWidth)
{
    // Also true of an empty text.
    if (text.find_first_not_of('\n') == std::string::npos || style.font.empty())
        return nullptr;
    Font* font =
        loadContent<Font>(style.font, [](std::string bytes) { return make<Font>(std::move(bytes)); });
    try
    {
        const float density = pictureDensity();
        // At a density of 1.5, 28 units become 42 pixels. A wrap width of 0 stays 0, which breaks
        // lines only at line feeds.
        const auto pixels = [density](float units) { return int(std::lround(units * density)); };
        if (font)
            return make<Texture>(
                font->render(text, pixels(style.fontSize), style.alignment, pixels(wrapWidth)), density);
    }
    catch (const ContentError& error)
    {
        // Reached when SDL_ttf gives no surface and `Bitmap::take` throws.
        files().reportBad(style.font, error.what());
    }
    return nullptr;
}

} // namespace engine
