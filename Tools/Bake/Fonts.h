#pragma once

#include "Tools/Bake/Plan.h"

#include <fontconfig/fontconfig.h>

namespace bake
{

/// The game's two typefaces. Once they are loaded, the process draws lettering with no others, and with none
/// of the machine's font settings.
class Fonts
{
public:
    /// Throws `std::runtime_error` when a file is missing or is not the font that it should be.
    Fonts();

    /// Changes when the files do.
    std::string fingerprint() const;
    /// Has the files put among the assets.
    void addTo(Plan& plan) const;

    bool hasFamily(std::string_view family) const;
    /// Whether there is a glyph for every character of a UTF-8 text.
    bool canWrite(std::string_view text) const;

private:
    struct Font
    {
        std::string family;
        std::string path;
        std::string asset;
        std::string bytes;
        const FcCharSet* characters = nullptr;
    };

    static void load(Font& font, FcConfig* config);

    std::vector<Font> _fonts;
};

/// The fonts, loaded when first asked for.
const Fonts& fonts();

/// The family of lettering that names none.
inline const std::string textFamily = "Quicksand";

} // namespace bake
