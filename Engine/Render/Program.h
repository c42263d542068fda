#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace engine
{

/// A vertex and a fragment shader, linked. docs/layouts.md lists the names that they are given.
class Program : public Ref
{
public:
    /// The places of the vertex attributes.
    enum Attribute
    {
        Position,
        TexCoord,
        VertexColor,
    };

    /// A shader's text, and the name by which its faults are reported.
    struct Source
    {
        std::string name;
        std::string text;
    };

    /// A shader that does not compile or link is reported and gives null.
    static Ptr<Program> build(const Source& vertex, const Source& fragment);

    explicit Program(unsigned handle);
    Program(const Program&) = delete;
    ~Program() override;

    /// Draws with it from now on, onto a target of `targetSize` design units.
    void use(Size targetSize);
    /// Sets a float uniform of the program in use.
    void setUniform(const char* name, float value) const;
    /// Says that it draws nothing where its first texture is blank, as one that multiplies by that texture
    /// does, so that the blank parts of a picture may be left out as they are with the ordinary program.
    void setDrawsOnlyInk(bool onlyInk) { _drawsOnlyInk = onlyInk; }
    bool drawsOnlyInk() const { return _drawsOnlyInk; }

private:
    unsigned _handle;
    int _projection;
    Size _targetSize;
    bool _drawsOnlyInk = false;
};

/// The program of two shader files, from `cache<Program>()`. A bad file is reported and gives null.
Program* loadProgram(const std::string& vertexFile, const std::string& fragmentFile);

/// The code of an error that the graphics library has met since it was last asked, or 0.
unsigned takeGraphicsError();

} // namespace engine
