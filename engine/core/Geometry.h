// Points, boxes and transforms, in design units with y running up.
#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) { return degrees * kPi / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / kPi; }

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2 scaled(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    float length() const { return std::hypot(x, y); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
/// Exactly `to` when the share is 1.
constexpr Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// A box given by its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    Rect united(const Rect& other) const;
    Rect clipped(const Rect& other) const;
};

/// An affine map: where the two unit axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns clockwise (in degrees; unequal x and y angles shear) and moves, in that order.
    static Transform of(Vec2 position, Vec2 rotation, Vec2 scale);

    constexpr Vec2 applyToDirection(Vec2 direction) const {
        return xAxis * direction.x + yAxis * direction.y;
    }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The smallest upright box that holds the mapped one.
    Rect apply(const Rect& box) const;
    /// The point that maps to this one. Far from everything when the map flattens the plane.
    Vec2 unapply(Vec2 point) const;
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }
};

}  // namespace engine
