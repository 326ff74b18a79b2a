// A ribbon that trails behind a moving point and fades.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    /// The picture runs across the ribbon from left to right, and along it from the top, at the head.
    MotionStreak(float fadeSeconds, float minimumSegment, float width, Color color, const std::string& image);

    /// Moves the head, in the parent's coordinates.
    void extendTo(Vec2 point);
    bool hasFaded() const { return points_.empty(); }

private:
    struct Point {
        Vec2 at;
        float strength = 1;
    };

    void advance() override;
    void draw(Canvas& canvas, const Transform& toWorld) const override;

    Material material_;
    std::vector<Point> points_;
    float fadeSeconds_;
    float minimumSegment_;
    float width_;
};

}  // namespace engine
