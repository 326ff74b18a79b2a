/*
 * Keeps value, thumb and progress picture in step. Touches, range changes and direct calls all go
 * through setValue(), which clamps, moves both parts and reports real changes.
 */
#include "engine/scene/Slider.h"

namespace engine {

Slider::Slider(const std::string& trackImage, const std::string& progressImage,
               const std::string& thumbImage) {
    const Ref<Sprite> track = addChild(make<Sprite>(trackImage));
    progress_ = addChild(make<ProgressTimer>(progressImage));
    thumb_ = addChild(make<Sprite>(thumbImage));
    setPlacedByCorner(false);
    setContentSize(
        {track->contentSize().width, std::max(track->contentSize().height, thumb_->contentSize().height)});
    for (Node* part : children()) part->setPosition(contentSize().centre());
    // Needs the content size set above, and places the thumb at the start.
    setValue(0);
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    setAllowedRange(minimum, maximum);
}

void Slider::setAllowedRange(float lowest, float highest) {
    lowest_ = lowest;
    highest_ = highest;
    setValue(value_);
}

// With a range of 0 to 10, an allowed range of 2 to 8 and a width of 200, asking for 9 gives 8,
// puts the thumb at 160 and shows 80 percent. The two ends of the range must differ.
void Slider::setValue(float value) {
    const float before = std::exchange(value_, std::clamp(value, lowest_, highest_));
    const float share = (value_ - minimum_) / (maximum_ - minimum_);
    thumb_->setX(share * contentSize().width);
    progress_->setPercentage(share * 100);
    if (value_ != before && onValueChanged_) onValueChanged_(*this);
}

bool Slider::onTouchBegan(Vec2 finger) {
    // An empty box is refused, as onTouchMoved() divides by the width. The thumb's box is included
    // because it can stick out past the track's ends.
    if (!isShown() || contentBox().isEmpty() ||
        !contentBox().united(thumb_->boundingBox()).contains(finger)) {
        return false;
    }
    onTouchMoved(finger);
    return true;
}

void Slider::onTouchMoved(Vec2 finger) {
    setValue(std::lerp(minimum_, maximum_, finger.x / contentSize().width));
}

}  // namespace engine
