/*
 * Builds a GL program from a vertex and a fragment source, with optional defines put into both.
 * Failures are logged with the driver's text and leave the program id at 0, which the other
 * methods treat as no program. Callers therefore check validity instead of catching an error.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/core/log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// The reported length counts the terminating null and is 0 without a log; the minimum of one keeps
// the buffer non-empty.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, text.data());
    return text;
}

// The source with the defines after its first line, which holds the version; the driver's log
// still counts the source's own lines.
std::string WithDefines(const char* source, const char* defines) {
    std::string text(source);
    // Other defines must end in a newline, since the #line directive is appended straight after
    // them and needs a line of its own.
    if (*defines == '\0') return text;
    const size_t lineEnd = text.find('\n');
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, std::string(defines) + "#line 2\n");
    return text;
}

// Returns 0 on failure. The log has to be read before the shader is deleted.
GLuint Compile(const char* name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    Log::Error("The {0} {1} shader does not compile: {2}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               ShaderLog(shader));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines) {
    // Both stages are compiled before either result is checked, so one run reports the errors of
    // both.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, WithDefines(vertexSource, defines));
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines));
    if (vertex && fragment) {
        m_program = glCreateProgram();
        glAttachShader(m_program, vertex);
        glAttachShader(m_program, fragment);
        glLinkProgram(m_program);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            Log::Error("The {0} shaders do not link: {1}", name, ProgramLog(m_program));
            glDeleteProgram(m_program);
            m_program = 0;
        }
    }
    // Once linked, the program no longer needs its shader objects. GL only marks attached ones for
    // deletion and frees them along with the program.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

// Also -1 for a uniform the linked program does not use; glUniform calls silently ignore that
// location.
GLint GlProgram::Uniform(const char* name) const { return m_program ? glGetUniformLocation(m_program, name) : -1; }

}  // namespace engine
