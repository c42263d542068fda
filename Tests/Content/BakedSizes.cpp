/*
 * Compares baked pictures with their design sizes at both densities, reporting every mismatch
 * instead of stopping at the first.
 */
#include "BakedSizes.h"

#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"

#include <gtest/gtest.h>

namespace tests
{

void expectBakedSizes(const std::vector<BakedSize>& sizes)
{
    for (const BakedSize& size : sizes)
    {
        SCOPED_TRACE(size.picture);
        for (const int density : {1, 2})
        {
            const auto bytes = engine::readFile(std::filesystem::path(LUMI_ASSETS) /
                                                (size.picture + (density == 1 ? ".png" : "@2x.png")));
            // An unreadable file becomes an empty bitmap, so it fails as a wrong size: 100 wide
            // needs 100 pixels, or 200 at @2x.
            const engine::Bitmap picture = bytes ? engine::Bitmap::decode(*bytes) : engine::Bitmap();
            EXPECT_EQ(picture.width(), density * size.width) << density << "x";
            EXPECT_EQ(picture.height(), density * size.height) << density << "x";
        }
    }
}

} // namespace tests
