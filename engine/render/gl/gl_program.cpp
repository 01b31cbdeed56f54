/*
 * Builds a GL program in one pass: each stage's source gets its defines, then the optional global
 * edit, then is compiled, and the two shaders are linked. A failure at any step is logged and kept
 * in m_problem, and m_program stays 0. Uniform locations are looked up once at the end, in the
 * order the caller listed the names.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <string>

namespace engine {

namespace {

// A static inside the function is built on first use, so the hook can be set before any program
// exists.
std::function<void(std::string_view program, std::string& source)>& SourceEdit() {
    static std::function<void(std::string_view, std::string&)> edit;
    return edit;
}

// The driver's log of a shader or a program, through the matching pair of GL calls.
template <class GetInteger, class GetLog>
std::string InfoLog(GLuint object, GetInteger getInteger, GetLog getLog) {
    GLint length = 0;
    getInteger(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null and is 0 when there is no log; at least one character
    // keeps the buffer non-empty.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, text.data());
    // The explicit length 3 keeps the null in the set of trimmed characters. If nothing else is
    // left, npos + 1 wraps to 0 and the text becomes empty.
    text.resize(text.find_last_not_of(std::string_view("\0\n ", 3)) + 1);
    return text;
}

// The source with the defines after its first line, which holds the version; the driver's log
// still counts the source's own lines.
std::string WithDefines(const char* source, const char* defines) {
    std::string text(source);
    if (*defines == '\0') return text;
    const size_t lineEnd = text.find('\n');
    // The defines must end with a newline, or the #line directive would join their last line.
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, std::string(defines) + "#line 2\n");
    return text;
}

}  // namespace

// Affects only programs constructed afterwards; an empty function turns the edit off.
void SetShaderSourceEdit(std::function<void(std::string_view program, std::string& source)> edit) {
    SourceEdit() = std::move(edit);
}

// Returns a shader the caller must delete, or 0 with m_problem set.
GLuint GlProgram::Compile(const char* name, GLenum stage, const char* source, const char* defines) {
    std::string full = WithDefines(source, defines);
    // Runs after the defines are in, once per stage with the same program name.
    if (SourceEdit()) SourceEdit()(name, full);
    const GLuint shader = glCreateShader(stage);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    m_problem = fmt::format("The {0} {1} shader does not compile: {2}", name,
                            stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                            InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    Log::Error("{0}", m_problem);
    glDeleteShader(shader);
    return 0;
}

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines,
                     std::initializer_list<const char*> uniforms) {
    // Set before anything can fail, so an empty program answers -1 for each index.
    m_uniforms.fill(-1);
    assert(uniforms.size() <= kMaxUniforms);
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    // Skipped after a vertex failure, so m_problem keeps the first error.
    const GLuint fragment = vertex ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines) : 0;
    if (vertex && fragment) {
        m_program = glCreateProgram();
        glAttachShader(m_program, vertex);
        glAttachShader(m_program, fragment);
        glLinkProgram(m_program);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            m_problem = fmt::format("The {0} shaders do not link: {1}", name,
                                    InfoLog(m_program, glGetProgramiv, glGetProgramInfoLog));
            Log::Error("{0}", m_problem);
            glDeleteProgram(m_program);
            m_program = 0;
        }
    }
    // A shader attached to a linked program is only marked here; GL frees it together with the
    // program.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!m_program) return;
    size_t index = 0;
    for (const char* uniform : uniforms) m_uniforms[index++] = glGetUniformLocation(m_program, uniform);
}

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

}  // namespace engine
