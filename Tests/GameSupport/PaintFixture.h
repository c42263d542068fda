#pragma once

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Matchers.h"

#include <filesystem>

namespace tests
{

/// A running engine with the game's paint shaders, and small pictures to paint and to paint with.
class PaintFixture : public EngineTest
{
protected:
    PaintFixture()
    {
        const std::filesystem::path shaders = std::filesystem::path(LUMI_ASSETS) / "res/Shaders";
        std::filesystem::create_directories(assets / "res/Shaders");
        for (const auto& file : std::filesystem::directory_iterator(shaders))
            std::filesystem::copy_file(file.path(), assets / "res/Shaders" / file.path().filename());
    }

    /// A picture of one colour.
    std::string picture(int width, int height, engine::Color fill = red,
                        const std::string& name = "picture.png")
    {
        return writePicture(name, width, height, fill);
    }

    /// A square brush of 4 x 4.
    std::string dot(engine::Color fill = engine::white)
    {
        return writePicture(fill == engine::white ? "dot.png" : "faint.png", 4, 4, fill);
    }
};

} // namespace tests
