/*
 * Builds every design's picture once, then turns pages by showing and hiding them. open() starts
 * again at the first page. Touches then go to turnPageAt and designAt, which both pass over
 * sprites that are not shown.
 */
#include "levels/hand/BandageChooser.h"

namespace mira::hand {
namespace {

bool isTouched(const Sprite* sprite, Vec2 finger) {
    return sprite->isShown() && sprite->boundingBox().contains(finger);
}

}  // namespace

BandageChooser::BandageChooser() {
    constexpr const char* kButton = "phase_2_btn_next.png";
    constexpr float kColumns[kPerPage] = {200, 384, 568};

    setVisible(false);
    createSprite(this, "phase2_bandage_panel.png", 384, 292);
    nextButton_ = createSprite(this, kButton, 726, 292);
    previousButton_ = createSprite(this, kButton, 60, 292);
    previousButton_->setFlippedX(true);
    for (int i = 0; i < kDesigns; ++i) {
        // Index 4 takes column 4 % 3 = 1, at x 384, and the file numbered 5.
        bandagePictures_[i] =
            createSprite(this, formatText("phase2_Panel_Bandage_%d.png", i + 1), kColumns[i % kPerPage], 280);
    }
}

void BandageChooser::open() {
    setVisible(true);
    showPage(0);
}

void BandageChooser::showPage(int page) {
    bandagePage_ = page;
    previousButton_->setVisible(page > 0);
    // Page 1 gives 6 < 9 and keeps the button; page 2 gives 9 < 9 and hides it.
    nextButton_->setVisible((page + 1) * kPerPage < kDesigns);
    for (int i = 0; i < kDesigns; ++i) bandagePictures_[i]->setVisible(i / kPerPage == page);
}

// With the button hidden at either end, the page needs no clamp.
bool BandageChooser::turnPageAt(Vec2 finger) {
    const bool isForward = isTouched(nextButton_, finger);
    if (!isForward && !isTouched(previousButton_, finger)) return false;
    showPage(bandagePage_ + (isForward ? 1 : -1));
    return true;
}

std::optional<int> BandageChooser::designAt(Vec2 finger) const {
    for (int i = 0; i < kDesigns; ++i) {
        if (isTouched(bandagePictures_[i], finger)) return i + 1;
    }
    return std::nullopt;
}

}  // namespace mira::hand
