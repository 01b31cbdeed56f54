#pragma once
// GlProgram: a linked GLSL ES 3.00 program built from a vertex and a fragment shader, optionally
// with `#define` lines put after both sources' version line (one source, several variants). A
// source that does not compile or link logs the driver's message and leaves the program empty,
// which draws nothing.

#include <GLES3/gl3.h>

namespace engine {

class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return m_program; }
    bool Valid() const { return m_program != 0; }
    // -1 (ignored by glUniform*) for a uniform the program does not use.
    GLint Uniform(const char* name) const;

private:
    GLuint m_program = 0;
};

}  // namespace engine
