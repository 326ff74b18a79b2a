// Draws nodes off screen, at once, and reads the result back.
#pragma once

#include "engine/render/GlName.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture {
public:
    /// One pixel to a design unit, with the origin at the lower left.
    explicit RenderTexture(Size size) : width_(int(size.width)), height_(int(size.height)) {}

    /// The node and its descendants, placed as they are within the node's parent. Show the result through
    /// `make<Texture>(image)`, or keep it with savePng().
    Image capture(const Node& node, Color background = kTransparent);

private:
    int width_;
    int height_;
    GlName texture_;
    GlName framebuffer_;
};

}  // namespace engine
