#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Engine/Render/Program.h"

#include <source_location>
#include <string>

/// The vertex and fragment shader files of a paint mode; both empty for a mode that has none.
struct PaintShaderFiles
{
    std::string vertex;
    std::string fragment;
};

/// The shader files of a mode, from the colour mode to the eraser mode.
PaintShaderFiles paintShaderFiles(EGraphicsBoardMode mode);

/// The program of a mode, or null (and a logged check) for a mode that has no shaders.
engine::Program* loadPaintProgram(EGraphicsBoardMode mode,
                                  std::source_location where = std::source_location::current());

/// Logs an error that the graphics library has met since it was last asked, naming where it was noticed.
void reportGraphicsError(const char* function, std::source_location where = std::source_location::current());
