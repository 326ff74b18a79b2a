/*
 * Renders a node through the shared renderer into a framebuffer backed by a texture, which is kept
 * between captures and made anew after a context loss.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {

Image RenderTexture::capture(const Node& node, Color background) {
    if (width_ <= 0 || height_ <= 0) return {};
    GLint screen = 0;
    // Remembered because the host's framebuffer needn't be 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    if (!framebuffer_.isLive()) {
        texture_ = GlName::newTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        framebuffer_ = {id, [](unsigned doomed) { glDeleteFramebuffers(1, &doomed); }};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    // Attaches to whichever framebuffer is bound, so the binding comes first.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);

    const Size size{float(width_), float(height_)};
    Canvas canvas(size, size);
    node.visit(canvas, {});
    renderer().render(canvas, background.premultiplied());
    // Has to happen before the old framebuffer is bound again.
    Image image = Renderer::readPixels(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    return image;
}

}  // namespace engine
