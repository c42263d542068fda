/*
 * Builds shader programs, caches them by their pair of files and makes them current for drawing.
 * Loading reads both texts, then compiles, links and wraps the handle, and a failure on the way
 * gives null. The wrapper owns the handle and remembers the target size whose projection it last
 * uploaded. A uniform goes to whichever program is current, so `use` has to come before
 * `setUniform`.
 */
#include "Engine/Render/Program.h"

#include "Engine/Core/Content.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace engine
{

namespace
{

// The compiler's complaints, on one line.
template <class GetLog>
std::string complaints(GLuint handle, GetLog getLog)
{
    // Zero filled, so an empty log reads as an empty string; a log past 1023 characters is cut
    // there.
    std::array<char, 1024> buffer{};
    getLog(handle, GLsizei(buffer.size()), nullptr, buffer.data());
    std::string text = buffer.data();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool attach(GLuint program, GLenum stage, const Program::Source& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.text.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, shader);
    else
        files().reportBad(source.name, complaints(shader, glGetShaderInfoLog));
    // An attached shader is merely marked here and lives on until its program is deleted.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program, const std::string& name)
{
    // Attribute places take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, Program::Position, "a_position");
    glBindAttribLocation(program, Program::TexCoord, "a_texCoord");
    glBindAttribLocation(program, Program::VertexColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        files().reportBad(name, complaints(program, glGetProgramInfoLog));
    return linked;
}

} // namespace

Ptr<Program> Program::build(const Source& vertex, const Source& fragment)
{
    const GLuint handle = glCreateProgram();
    // Stops at the first failure: a bad vertex shader leaves the fragment shader uncompiled and
    // unreported.
    if (attach(handle, GL_VERTEX_SHADER, vertex) && attach(handle, GL_FRAGMENT_SHADER, fragment) &&
        link(handle, vertex.name + " with " + fragment.name))
        return make<Program>(handle);
    glDeleteProgram(handle);
    return nullptr;
}

Program::Program(unsigned handle) : _handle(handle), _projection(glGetUniformLocation(handle, "u_projection"))
{
    glUseProgram(_handle);
    // Samplers keep their texture units for the program's life, so setting them once is enough.
    glUniform1i(glGetUniformLocation(_handle, "u_texture0"), 0);
    glUniform1i(glGetUniformLocation(_handle, "u_texture1"), 1);
}

Program::~Program()
{
    glDeleteProgram(_handle);
}

void Program::use(Size targetSize)
{
    glUseProgram(_handle);
    // The projection stays in the program, so it is uploaded again only for another size. At width
    // 800, x = 0 maps to -1 and x = 800 to 800 * 2 / 800 - 1 = 1.
    if (std::exchange(_targetSize, targetSize) == targetSize)
        return;
    // clang-format off
    const std::array<float, 16> columns{2 / targetSize.width, 0,                     0, 0,
                                        0,                    2 / targetSize.height, 0, 0,
                                        0,                    0,                     1, 0,
                                        -1,                   -1,                    0, 1};
    // clang-format on
    glUniformMatrix4fv(_projection, 1, GL_FALSE, columns.data());
}

void Program::setUniform(const char* name, float value) const
{
    // A name that the program lacks gives location -1, which OpenGL silently ignores.
    glUniform1f(glGetUniformLocation(_handle, name), value);
}

Program* loadProgram(const std::string& vertexFile, const std::string& fragmentFile)
{
    // The line break keeps pairs apart: "a" with "bc" and "ab" with "c" would otherwise share a
    // key.
    const std::string key = vertexFile + '\n' + fragmentFile;
    if (Program* known = cache<Program>().find(key))
        return known;
    const auto vertex = files().read(vertexFile);
    const auto fragment = files().read(fragmentFile);
    if (!vertex || !fragment)
        return nullptr;
    Ptr<Program> program = Program::build({vertexFile, *vertex}, {fragmentFile, *fragment});
    // A failure is not cached, so the next call tries the files again.
    return program ? cache<Program>().add(key, std::move(program)) : nullptr;
}

unsigned takeGraphicsError()
{
    return glGetError();
}

} // namespace engine
