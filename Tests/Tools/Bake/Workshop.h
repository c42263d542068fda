#pragma once

#include "Engine/Render/Bitmap.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Bake/Baker.h"

namespace tests
{

/// A content folder, whose base palette has "red", "blue" and a red "main", and the assets baked from it.
class Workshop
{
public:
    Workshop();

    /// Writes "Art/<name>.svg" with that markup inside its root.
    void draw(const std::string& name, const std::string& markup) const;
    /// Bakes, whatever comes of it.
    bake::Report tryToBake() const { return bake::bakeContent(options); }
    /// Bakes, and expects no errors.
    bake::Report bake() const;

    bool has(const std::string& asset) const { return std::filesystem::exists(options.assets / asset); }
    /// The bytes of an asset.
    std::string read(const std::string& asset) const;
    /// The pixels of an asset.
    engine::Bitmap picture(const std::string& asset) const { return engine::Bitmap::decode(read(asset)); }

    TempFolder content;
    TempFolder output;
    bake::Options options;
};

/// A bitmap of so many pixels.
MATCHER_P2(Measures, width, height, "")
{
    *result_listener << "which is " << arg.width() << " x " << arg.height();
    return arg.width() == width && arg.height() == height;
}

} // namespace tests
