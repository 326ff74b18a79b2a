// Turns a canvas into OpenGL ES 2.0 calls on the host's current context.
#pragma once

#include <span>

#include "engine/render/Canvas.h"

namespace engine {

class Renderer {
public:
    Renderer();

    /// Clears the bound framebuffer and draws on it. Returns the number of draw calls.
    int render(Canvas& canvas, Color background);
    /// What the bound framebuffer holds.
    static Image readPixels(int width, int height);

    Ref<ShaderProgram> program(const std::string& name, const std::string& fragmentSource);
    Texture* whiteTexture() const { return white_; }

private:
    void sendVertices(std::span<const Canvas::Quad> quads);
    bool applyMaterial(const Material& material, bool isTinted, Size view);

    std::map<std::string, Ref<ShaderProgram>> programs_;
    Ref<ShaderProgram> plainProgram_;
    Ref<ShaderProgram> tintedProgram_;
    Ref<Texture> white_;
    std::vector<Vertex> vertices_;
};

Renderer& renderer();

}  // namespace engine
