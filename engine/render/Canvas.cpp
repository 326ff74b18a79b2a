/*
 * Collects the textured quads of one frame. Pictures are trimmed to their inked part and given a
 * texture of fitting size, and plain fills take the same path with a white texture. Everything
 * ends in drawQuad, which drops what lies outside the view and stamps the rest with the current
 * painter and global z-order. Reading the quads puts them in their final order.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Smooth filtering looks at two texels a pixel. With more than this, outlines start to sparkle.
constexpr float kMostTexelsPerPixel = 2.2f;
constexpr size_t kUsualQuadCount = 256;

}  // namespace

Canvas::Canvas(Size view, Size pixels) : view_{0, 0, view.width, view.height}, pixels_(pixels) {
    quads_.reserve(kUsualQuadCount);
}

void Canvas::drawPicture(const Material& material, const Transform& toWorld, Rect box, const Rect& region,
                         Color tint) {
    // An empty region must stop here, as its sides are divisors below.
    if (!material.texture || tint.a == 0 || region.isEmpty()) return;
    const Rect inked = region.clipped(material.texture->inkedRegion());
    if (inked.isEmpty()) return;
    const Vec2 zoom{box.width / region.width, box.height / region.height};
    // Texels count downwards and the box upwards, so the box's lower edge rises by what was
    // trimmed off the region's bottom. With a region 100 high, ink from 10 to 70 and a box 200
    // high, zoom is 2, the edge rises 60 and the height becomes 120.
    box = {box.x + (inked.x - region.x) * zoom.x, box.y + (region.top() - inked.top()) * zoom.y,
           inked.width * zoom.x, inked.height * zoom.y};

    Material chosen = material;
    const Vec2 pixelsPerUnit{pixels_.width / view_.width, pixels_.height / view_.height};
    // The less shrunken axis decides, so that it doesn't blur.
    float pixelsPerTexel = std::max(toWorld.xAxis.scaled(pixelsPerUnit).length() * zoom.x,
                                    toWorld.yAxis.scaled(pixelsPerUnit).length() * zoom.y);
    // At 0.2 pixels a texel, 0.44 and then 0.88 are below 1, so the texture is halved twice, if it
    // has such versions, and 0.8 ends the loop.
    for (; pixelsPerTexel * kMostTexelsPerPixel < 1 && chosen.texture->halved(); pixelsPerTexel *= 2) {
        chosen.texture = chosen.texture->halved();
    }

    // Measured on the full-size texture, in whose texels the region is given. As fractions, the
    // coordinates fit the halved ones too.
    const Vec2 perTexel{1 / material.texture->size().width, 1 / material.texture->size().height};
    const auto corner = [&](float right, float up) {
        return Vertex{toWorld.apply(Vec2{box.x + right * box.width, box.y + up * box.height}),
                      Vec2{inked.x + right * inked.width, inked.y + (1 - up) * inked.height}.scaled(perTexel),
                      tint.premultiplied()};
    };
    drawQuad(std::move(chosen), {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void Canvas::fill(const Transform& toWorld, const Rect& box, Color color) {
    drawPicture({.texture = renderer().whiteTexture()}, toWorld, box, {0, 0, 1, 1}, color);
}

void Canvas::drawQuad(Material material, const Corners& corners) {
    Rect bounds = Rect::around(corners[0].position, {});
    bool isOpaque = material.texture && material.texture->isOpaque() && !material.shading;
    for (const Vertex& corner : corners) {
        bounds = bounds.united(Rect::around(corner.position, {}));
        isOpaque = isOpaque && corner.color.a == 255;
    }
    if (!material.texture || bounds.clipped(view_).isEmpty()) return;
    // Blending an opaque quad the default way changes nothing, so it is switched off. Other blends
    // mix even opaque colours and are kept.
    if (isOpaque && material.blend == Blend{}) material.blend = kNoBlend;
    quads_.push_back({corners, std::move(material), painter_, globalZOrder_});
}

const std::vector<Canvas::Quad>& Canvas::quads() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::globalZOrder)) {
        // Stable, so that quads of equal z-order keep the order in which they were drawn.
        std::ranges::stable_sort(quads_, {}, &Quad::globalZOrder);
    }
    return quads_;
}

}  // namespace engine
