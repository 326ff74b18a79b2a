/*
 * Keeps the page within its range through the arrows alone: turn() checks no bounds and relies on
 * arrowAt() to withhold a dimmed arrow.
 */
#include "levels/makeover/makeup/Pager.h"

namespace mira {
namespace {

constexpr uint8_t kLit = 255;
constexpr uint8_t kDimmed = 155;

}  // namespace

void Pager::reset(int pageCount) {
    page_ = 0;
    pageCount_ = pageCount;
    dimArrows();
}

Sprite* Pager::arrowAt(Vec2 point) const {
    for (Sprite* arrow : {next_.get(), previous_.get()}) {
        if (arrow->opacity() != kDimmed && arrow->boundingBox().contains(point)) return arrow;
    }
    return nullptr;
}

void Pager::turn(Sprite& arrow) {
    page_ += &arrow == next_ ? 1 : -1;
    dimArrows();
    TapSound();
    ScaleInOutEffectOnce(&arrow);
}

void Pager::dimArrows() {
    previous_->setOpacity(page_ > 0 ? kLit : kDimmed);
    // Of six pages, page 5 is the last, since 5 + 1 < 6 fails.
    next_->setOpacity(page_ + 1 < pageCount_ ? kLit : kDimmed);
}

}  // namespace mira
