// A picture that shows from its left edge up to a percentage of its width.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    explicit ProgressTimer(const std::string& image) : Sprite(image) {}

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

private:
    void draw(Canvas& canvas, const Transform& toWorld) const override {
        drawShare(canvas, toWorld, percentage_ / 100);
    }

    float percentage_ = 0;
};

}  // namespace engine
