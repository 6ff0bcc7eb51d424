/*
 * Builds an OpenGL program from the fixed vertex shader and a given fragment source, and makes it
 * current with a transform. Nothing is compiled until the first `bind`, so a shader can be made
 * before there is a context. `bind` calls `build` when the current context has no program yet, and
 * remembers a failure so that later calls return false at once.
 */
#include "platform/render/shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/render/vertex.h"

namespace platform {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat3 u_toClipSpace;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4((u_toClipSpace * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Medium precision cannot tell the texels of a large atlas apart.
constexpr const char* kPrecisionPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

using InfoLog = std::array<char, 1024>;

void attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Only logged here: a stage that failed to compile makes the link fail, and `build` reports
    // that to its caller.
    if (!compiled) {
        // Zeroed, so the text ends properly even if OpenGL writes nothing; longer messages are cut
        // to fit.
        InfoLog reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        writeLog(LogPriority::Warning, "render", std::string("A shader does not compile: ") + reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Deferred until the program goes.
}

}  // namespace

Retained<Shader> Shader::fromFile(const std::string& file) {
    std::optional<std::string> source = Files::read(file);
    if (!source) {
        writeLog(LogPriority::Warning, "render", "No such shader: " + file);
        return nullptr;
    }
    return retainNew<Shader>(std::move(*source));
}

Shader::Shader(std::string fragmentSource) : m_source(std::move(fragmentSource)) {}

bool Shader::bind(const Affine& toClipSpace) {
    // A program of a lost context no longer exists, so it is built again under the new one. A
    // failure is final: the mark is not cleared for a later context.
    if (!m_broken && !m_program.exists()) m_broken = !build();
    if (m_broken) return false;

    const Affine& m = toClipSpace;
    // OpenGL reads the matrix column by column, and the translation is the last column: x becomes
    // a * x + c * y + tx.
    const std::array<GLfloat, 9> columns{m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    // Has to come before the uniform, which is set on the program in use.
    glUseProgram(m_program.name());
    glUniformMatrix3fv(m_transformLocation, 1, GL_FALSE, columns.data());
    return true;
}

bool Shader::build() {
    const GLuint program = m_program.create();
    attachStage(program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, kPrecisionPrelude + m_source);
    // Fixed locations let one vertex layout serve every shader. They take effect at linking, so
    // they must be set before it.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        writeLog(LogPriority::Warning, "render", std::string("A shader does not link: ") + reason.data());
        return false;
    }
    // Linking assigns the uniform's location, so it is asked for again after each build.
    m_transformLocation = glGetUniformLocation(program, "u_toClipSpace");
    return true;
}

}  // namespace platform
