#pragma once
// GlProgram: a linked GLSL ES 3.00 program built from a vertex and a fragment shader, optionally
// with `#define` lines put after both sources' version line (one source, several variants), and
// where its uniforms are. A source that does not compile or link logs the driver's message,
// which Problem() keeps, and leaves the program empty, which draws nothing.

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace engine {

class GlProgram {
public:
    static constexpr size_t kMaxUniforms = 10;

    // `uniforms`: the names that Uniform(0), Uniform(1), ... look up.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines,
              std::initializer_list<const char*> uniforms);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return m_program; }
    bool Valid() const { return m_program != 0; }
    // Why the driver refused the program; empty when it is valid.
    const std::string& Problem() const { return m_problem; }
    // Where the uniform of that index of the constructor's list is; -1 (ignored by glUniform*)
    // for one the program does not use.
    GLint Uniform(size_t index) const { return m_uniforms[index]; }

private:
    GLuint Compile(const char* name, GLenum stage, const char* source, const char* defines);

    GLuint m_program = 0;
    std::string m_problem;
    std::array<GLint, kMaxUniforms> m_uniforms;
};

}  // namespace engine
