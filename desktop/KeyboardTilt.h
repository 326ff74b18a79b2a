// The arrow keys as an accelerometer. The pretend device leans over gradually, so a short press is a small
// nudge.
#pragma once

#include <algorithm>

#include "engine/scene/Layer.h"

namespace mira {

class KeyboardTilt {
public:
    /// `keys` has -1, 0 or 1 on each axis: right and up are positive.
    engine::Acceleration advance(engine::Vec2 keys, float seconds) {
        const float most = kFullLean * seconds / kSecondsToLean;
        const engine::Vec2 gap = keys * kFullLean - lean_;
        lean_ += {std::clamp(gap.x, -most, most), std::clamp(gap.y, -most, most)};
        return {lean_.x, lean_.y, -std::sqrt(1 - lean_.x * lean_.x - lean_.y * lean_.y)};
    }

private:
    /// In units of gravity. A held key carries the tilting frog to the next ice floe in two thirds of a hop.
    static constexpr float kFullLean = 0.125f;
    static constexpr float kSecondsToLean = 0.15f;

    engine::Vec2 lean_;
};

}  // namespace mira
