/*
 * Follows the lowest point of a stroke: touch() starts it on the tool, and move() lowers the tool
 * and stretches the trail until it is complete.
 */
#include "levels/nose/DownStroke.h"

namespace mira {

void DownStroke::setTrail(Ref<Sprite> trail) {
    trail_ = std::move(trail);
    trail_->setAnchor({0.5f, 1});
    trail_->setScale(0);
}

void DownStroke::touch(Vec2 finger) {
    release();
    if (tool_ && tool_->boundingBox().contains(finger)) lowest_ = finger.y;
}

DownStroke::Progress DownStroke::move(Vec2 finger) {
    if (!lowest_ || finger.y >= *lowest_) return Progress::None;
    lowest_ = finger.y;
    tool_->setY(finger.y);

    const float drawn = std::max(trail_->y() - finger.y - reach_, 0.0f);
    const float length = trail_->contentSize().height;
    // With the trail's top at 400, a reach of 20 and the finger at 300, 80 is drawn; a length of
    // 160 gives scale 0.5.
    trail_->setScale(drawn < length ? drawn / length : 1);
    logDebug("value of scale is=%0.2f", trail_->scale());
    if (drawn < length) return Progress::Longer;

    tool_->setPosition(kParked);
    // Until lay() brings another tool, touch() starts no stroke.
    tool_ = nullptr;
    release();
    return Progress::Complete;
}

}  // namespace mira
