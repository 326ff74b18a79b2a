/*
 * Builds GL programs from one shared vertex stage and a given fragment stage. Building waits until
 * use() finds no live GL object, which covers both the first draw and a lost context. Shading
 * keeps uniform values on the CPU side and sends them again at each draw, so they survive a
 * rebuild.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

void attachStage(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 512> problem{};
    glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
    if (problem[0]) logDebug("shader: %s", problem.data());
    // Attached even if compiling failed: the link then fails too, and build() reports it.
    glAttachShader(program, shader);
    // The shader is just marked for deletion and lives on while attached.
    glDeleteShader(shader);
}

}  // namespace

Ref<ShaderProgram> ShaderProgram::cached(const std::string& name, const std::string& fragmentSource) {
    return renderer().program(name, fragmentSource);
}

void ShaderProgram::build() {
    glName_ = {glCreateProgram(), [](unsigned doomed) { glDeleteProgram(doomed); }};
    const GLuint program = glName_.id();
    attachStage(program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentSource_.c_str());
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    isLinked_ = linked == GL_TRUE;
    if (!isLinked_) reportMissing(name_, "the shader doesn't compile");
}

bool ShaderProgram::use() {
    // A failed program keeps its name, so it isn't compiled again at every draw.
    if (!glName_.isLive()) build();
    if (isLinked_) glUseProgram(glName_.id());
    return isLinked_;
}

// Gives -1 for a name that the linked program doesn't use, and GL ignores values sent there.
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(glName_.id(), name); }

// Expects its program to be in use already.
void Shading::sendUniforms() const {
    for (const auto& [name, value] : floats_) glUniform1f(program_->uniform(name.c_str()), value);
    for (const auto& [name, value] : matrices_) {
        glUniformMatrix3fv(program_->uniform(name.c_str()), 1, GL_FALSE, value.data());
    }
}

}  // namespace engine
