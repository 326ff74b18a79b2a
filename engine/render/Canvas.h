// Collects one frame's quads, back to front, leaving out what can't be seen. It makes no GL calls.
#pragma once

#include <array>

#include "engine/render/Material.h"

namespace engine {

class Node;

struct Vertex {
    Vec2 position;
    /// 0 to 1, from the top left of the texture.
    Vec2 texCoord;
    /// Premultiplied.
    Color color;
};

class Canvas {
public:
    /// Lower left, lower right, upper left, upper right.
    using Corners = std::array<Vertex, 4>;
    struct Quad {
        Corners corners;
        Material material;
        const Node* painter;
        float globalZOrder;
    };

    /// `view` is what shows, in design units, and `pixels` the size of what it is drawn on.
    Canvas(Size view, Size pixels);

    /// Stretches `region` of the texture, counted in pixels from its top left, over `box`.
    void drawPicture(const Material& material, const Transform& toWorld, Rect box, const Rect& region,
                     Color tint);
    void fill(const Transform& toWorld, const Rect& box, Color color);
    void drawQuad(Material material, const Corners& corners);

    /// Whose quads follow.
    void setPainter(const Node* node, float globalZOrder) { painter_ = node, globalZOrder_ = globalZOrder; }
    Size view() const { return view_.size(); }
    Size pixels() const { return pixels_; }
    /// In the order of drawing.
    const std::vector<Quad>& quads();

private:
    Rect view_;
    Size pixels_;
    std::vector<Quad> quads_;
    const Node* painter_ = nullptr;
    float globalZOrder_ = 0;
};

}  // namespace engine
