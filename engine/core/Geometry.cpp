/*
 * Box and transform arithmetic that works on corners and axes and returns new values, changing
 * nothing in place.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
    return {low.x, low.y, std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y};
}

// Boxes that don't meet give a negative width or height, which isEmpty() catches: spans 0 to 2 and
// 5 to 6 give a width of -3.
Rect Rect::clipped(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    return {low.x, low.y, std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y};
}

Transform Transform::of(Vec2 position, Vec2 rotation, Vec2 scale) {
    // Without a turn the axes come out exact, and no sines are needed.
    if (rotation == Vec2{}) return {{scale.x, 0}, {0, scale.y}, position};
    const float aboutX = toRadians(rotation.x);
    const float aboutY = toRadians(rotation.y);
    return {Vec2{std::cos(aboutY), -std::sin(aboutY)} * scale.x,
            Vec2{std::sin(aboutX), std::cos(aboutX)} * scale.y, position};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // Each mapped edge that runs left or down pulls the corner with it, so flips and turns still
    // give a positive size.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::unapply(Vec2 point) const {
    constexpr Vec2 kNowhere{-1e7f, -1e7f};
    const float area = determinant();
    if (area == 0) return kNowhere;
    const Vec2 offset = point - origin;
    // The inverse of the two axes, written out; dividing by the area is why 0 is turned away
    // above.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
}

}  // namespace engine
