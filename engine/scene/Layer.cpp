/*
 * Sizes a layer to the window once, when it is made, and fills a colour layer's box.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor() keeps the node's old alpha, so the colour's own is set separately.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) const {
    canvas.fill(toWorld, contentBox(), color());
}

}  // namespace engine
