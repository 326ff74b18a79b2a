/*
 * Keeps a list of points, oldest first, that lose strength with each step, and draws a quad
 * between each pair of neighbours.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Canvas.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minimumSegment, float width, Color color,
                           const std::string& image)
    : material_{.texture = Texture::load(image)},
      fadeSeconds_(fadeSeconds),
      minimumSegment_(minimumSegment),
      width_(width) {
    setColor(color);
}

void MotionStreak::extendTo(Vec2 point) {
    if (points_.empty() || distance(points_.back().at, point) > minimumSegment_) points_.push_back({point});
}

void MotionStreak::advance() {
    // A point starts at strength 1 and so lasts about fadeSeconds_.
    for (Point& point : points_) point.strength -= kStepSeconds / fadeSeconds_;
    std::erase_if(points_, [](const Point& point) { return point.strength <= 0; });
}

void MotionStreak::draw(Canvas& canvas, const Transform& toWorld) const {
    // The ribbon's two edges at a point, square to the line between its neighbours.
    const auto edge = [&](size_t i, float side) {
        // The first and last points have one neighbour and stand in for the other themselves. The
        // lower limit on the length avoids a division by zero where the neighbours coincide.
        const Vec2 along = points_[std::min(i + 1, points_.size() - 1)].at - points_[i > 0 ? i - 1 : 0].at;
        const Vec2 across = Vec2{-along.y, along.x} / std::max(along.length(), 1e-3f);
        return Vertex{toWorld.apply(points_[i].at + across * (side - 0.5f) * width_),
                      {side, 1 - float(i) / float(points_.size() - 1)},
                      color().withAlpha(uint8_t(points_[i].strength * float(opacity()))).premultiplied()};
    };
    // Starts at 1, so a lone point draws nothing and edge() never divides by a size of 1 less 1.
    for (size_t i = 1; i < points_.size(); ++i) {
        canvas.drawQuad(material_, {edge(i - 1, 0), edge(i - 1, 1), edge(i, 0), edge(i, 1)});
    }
}

}  // namespace engine
