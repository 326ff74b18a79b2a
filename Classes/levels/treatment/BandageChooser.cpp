/*
 * Shows nine designs three at a time and turns a touch into either a page turn or a Choice. Only
 * showPage() changes page_, so the visible designs and both buttons stay in step with it. Opening
 * and closing are done by scale, with 0 as closed.
 */
#include "levels/treatment/BandageChooser.h"

namespace mira {
namespace {

constexpr uint8_t kUseful = 255;
constexpr uint8_t kGreyedOut = 150;

}  // namespace

BandageChooser::BandageChooser(const BandageChooserLook& look) : look_(look) {
    setScale(0);
    createSprite(this, look.panel, look.panelAt);
    nextButton_ = createSprite(this, look.nextButton, look.nextAt);
    previousButton_ = createSprite(this, look.previousButton, look.previousAt);
    previousButton_->setFlippedX(look.isPreviousMirrored);
    for (int i = 0; i < kDesigns; ++i) {
        designs_[i] = createSprite(this, formatText(look.design, i + 1), look.places[i % kPerPage]);
    }
    showPage(0);
}

void BandageChooser::open() {
    // Reopening starts at the first page, whichever was showing before.
    showPage(0);
    stopAllActions();
    if (look_.openSeconds > 0) {
        runAction(scaleTo(look_.openSeconds, 1));
    } else {
        setScale(1);
    }
}

void BandageChooser::close(float delay, float seconds) {
    stopAllActions();
    calmDesigns();
    if (delay > 0 || seconds > 0) {
        runAction(sequence(wait(delay), scaleTo(seconds, 0)));
    } else {
        setScale(0);
    }
}

std::optional<BandageChooser::Choice> BandageChooser::touch(Vec2 finger) {
    // A delayed close leaves the scale at 1 while it waits, so a running action has to be checked
    // for as well.
    if (scale() != 1 || hasActions()) return std::nullopt;
    // Page 1 covers indices 3 to 5, which are returned as designs 4 to 6.
    for (int i = page_ * kPerPage; i < (page_ + 1) * kPerPage; ++i) {
        Sprite& design = *designs_[i];
        if (!design.boundingBox().contains(finger)) continue;
        // Beckoning ends before the bow, so that two scalings do not fight over one sprite.
        calmDesigns();
        audio().playEffect(look_.choiceSound);
        if (look_.pulsesChoice) design.runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
        return Choice{i + 1, design.position()};
    }
    if (press(*nextButton_, finger)) {
        showPage(page_ + 1);
    } else if (press(*previousButton_, finger)) {
        showPage(page_ - 1);
    }
    return std::nullopt;
}

void BandageChooser::beckon() {
    for (int i = page_ * kPerPage; i < (page_ + 1) * kPerPage; ++i) beckoning_.beckon(*designs_[i]);
}

bool BandageChooser::press(Sprite& button, Vec2 finger) {
    // A spent button is refused in either look, hidden or greyed, which keeps page_ between 0 and
    // 2.
    if (!button.isVisible() || button.opacity() != kUseful || button.hasActions() ||
        !button.boundingBox().contains(finger)) {
        return false;
    }
    if (look_.pulsesButton) ScaleInOutEffectOnce(&button);
    audio().playEffect(look_.pageSound);
    return true;
}

void BandageChooser::calmDesigns() { beckoning_.calm(); }

void BandageChooser::showPage(int page) {
    page_ = page;
    calmDesigns();
    for (int i = 0; i < kDesigns; ++i) designs_[i]->setVisible(i / kPerPage == page);
    offer(*previousButton_, page > 0);
    offer(*nextButton_, page < kPages - 1);
}

void BandageChooser::offer(Sprite& button, bool isUseful) {
    if (look_.greysSpentButton) {
        button.setOpacity(isUseful ? kUseful : kGreyedOut);
    } else {
        button.setVisible(isUseful);
    }
}

}  // namespace mira
