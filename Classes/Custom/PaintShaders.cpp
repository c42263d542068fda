#include "Classes/Custom/PaintShaders.h"

#include "Engine/Core/Log.h"

#include <array>

namespace
{

constexpr std::array<const char*, 5> modeNames{"Color", "ColorWithPalette", "ColorWithStencil", "Stencil",
                                               "EraserWithPalette"};

} // namespace

PaintShaderFiles paintShaderFiles(EGraphicsBoardMode mode)
{
    if (mode < EGraphicsBoardMode_Color || mode > EGraphicsBoardMode_EraserWithPalette)
        return {};
    const std::string stem = std::string("res/Shaders/GraphicsBoard_") + modeNames[size_t(mode)];
    return {stem + ".vsh", stem + ".fsh"};
}

engine::Program* loadPaintProgram(EGraphicsBoardMode mode, std::source_location where)
{
    const PaintShaderFiles files = paintShaderFiles(mode);
    // Without shaders the picture would show unpainted as if painted: better to say so than to guess.
    if (!engine::check(!files.vertex.empty(), where))
        return nullptr;
    engine::Program* program = engine::loadProgram(files.vertex, files.fragment);
    // Each of them multiplies by the picture, so its blank margins need not be drawn.
    if (program)
        program->setDrawsOnlyInk(true);
    return program;
}

void reportGraphicsError(const char* function, std::source_location where)
{
    if (const unsigned code = engine::takeGraphicsError())
        engine::logError("OpenGL error 0x{:04X} in {} {} {}", code, where.file_name(), function,
                         where.line());
}
