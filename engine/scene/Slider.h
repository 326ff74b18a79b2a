// A thumb that the player drags along a track to choose a value.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

class Slider : public Layer {
public:
    Slider(const std::string& trackImage, const std::string& progressImage, const std::string& thumbImage);

    /// The values at the track's two ends. They are also the allowed range, until that is set.
    void setRange(float minimum, float maximum);
    void setAllowedRange(float lowest, float highest);
    float value() const { return value_; }
    void setValue(float value);
    void setOnValueChanged(std::function<void(Slider&)> handler) { onValueChanged_ = std::move(handler); }

private:
    bool onTouchBegan(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;

    Ref<ProgressTimer> progress_;
    Ref<Sprite> thumb_;
    std::function<void(Slider&)> onValueChanged_;
    float minimum_ = 0;
    float maximum_ = 1;
    float lowest_ = 0;
    float highest_ = 1;
    float value_ = 0;
};

}  // namespace engine
