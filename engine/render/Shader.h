// Custom fragment shaders, and the uniform values that one sprite draws with.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/GlName.h"

namespace engine {

/// All programs share one vertex stage. A fragment stage declares what it uses of `varying vec2 v_texCoord`,
/// `varying vec4 v_color` (the premultiplied tint) and `uniform sampler2D u_texture`.
class ShaderProgram : public Object {
public:
    enum Attribute { kPosition, kTexCoord, kColor };

    ShaderProgram(std::string name, std::string fragmentSource)
        : name_(std::move(name)), fragmentSource_(std::move(fragmentSource)) {}

    /// The program of that name, made from the source the first time and kept for the whole run.
    static Ref<ShaderProgram> cached(const std::string& name, const std::string& fragmentSource);

    /// For the renderer. False when the source doesn't compile.
    bool use();
    int uniform(const char* name) const;

private:
    void build();

    std::string name_;
    std::string fragmentSource_;
    GlName glName_;
    bool isLinked_ = false;
};

class Shading : public Object {
public:
    /// Nine floats as GL reads them: the shader's first column first.
    using Matrix3 = std::array<float, 9>;

    explicit Shading(Ref<ShaderProgram> program) : program_(std::move(program)) {}

    void setUniform(const std::string& name, float value) { floats_[name] = value; }
    void setUniform(const std::string& name, const Matrix3& value) { matrices_[name] = value; }

    ShaderProgram& program() const { return *program_; }
    /// For the renderer, at every draw.
    void sendUniforms() const;

private:
    Ref<ShaderProgram> program_;
    std::map<std::string, float> floats_;
    std::map<std::string, Matrix3> matrices_;
};

}  // namespace engine
