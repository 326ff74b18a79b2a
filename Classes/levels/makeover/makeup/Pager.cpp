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
    if (next_->boundingBox().contains(point)) return next_;
    return previous_->boundingBox().contains(point) ? previous_.get() : nullptr;
}

bool Pager::turn(Sprite& arrow) {
    if (arrow.opacity() == kDimmed) return false;
    page_ += &arrow == next_ ? 1 : -1;
    dimArrows();
    TapSound();
    ScaleInOutEffectOnce(&arrow);
    return true;
}

void Pager::dimArrows() {
    previous_->setOpacity(page_ > 0 ? kLit : kDimmed);
    next_->setOpacity(page_ + 1 < pageCount_ ? kLit : kDimmed);
}

}  // namespace mira
