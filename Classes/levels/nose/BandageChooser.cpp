/*
 * Shows the plaster designs a page at a time and reports which one was touched. showPage() decides
 * which designs are visible and sets the arrows' opacity, and pressArrow() reads that opacity to
 * tell whether an arrow may be used. The panel's scale tells touch() whether it is open.
 */
#include "levels/nose/BandageChooser.h"

namespace mira {
namespace {

constexpr Vec2 kPlaces[] = {{197, 268}, {397, 262}, {579, 259}};
constexpr int kPerPage = int(std::size(kPlaces));
constexpr int kPages = 3;
constexpr uint8_t kActive = 255;
constexpr uint8_t kInactive = 150;

}  // namespace

BandageChooser::BandageChooser() {
    setScale(0);
    createSprite(this, "Noseview_PanelBandage.png", 385, 268);
    nextArrow_ = createSprite(this, "Pannel_3.png", 731, 264);
    previousArrow_ = createSprite(this, "Pannel_4.png", 40, 264);
    for (int i = 0; i < kPages * kPerPage; ++i) {
        // File numbers start at 1, and the places repeat on each page: i = 4 loads picture 5 and
        // puts it at the second place, (397, 262).
        designs_.push_back(
            createSprite(this, getFormatedString("Noseview4_inner%d.png", i + 1), kPlaces[i % kPerPage]));
    }
    showPage(0);
}

std::optional<BandageChooser::Choice> BandageChooser::touch(Vec2 finger) {
    // Refuses touches while the panel is closed, opening or closing. The wait in closeAfter() is
    // an action too, so a second choice can't slip in during the delay.
    if (scale() != 1 || hasActions()) return std::nullopt;
    // Designs on other pages share these places, so just the current page is searched: page 1
    // covers 3 to 5.
    for (int i = page_ * kPerPage; i < (page_ + 1) * kPerPage; ++i) {
        Sprite& design = *designs_[i];
        if (!design.boundingBox().contains(finger)) continue;
        audio().playEffect("Band aid select solund.mp3");
        design.runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
        return Choice{getFormatedString("Noseview4_inner_use%d.png", i + 1), design.position()};
    }
    if (pressArrow(*nextArrow_, finger)) showPage(page_ + 1);
    if (pressArrow(*previousArrow_, finger)) showPage(page_ - 1);
    return std::nullopt;
}

bool BandageChooser::pressArrow(Sprite& arrow, Vec2 finger) {
    // An inactive arrow must not answer, as this is what keeps page_ between 0 and kPages - 1.
    if (arrow.opacity() != kActive || arrow.hasActions() || !arrow.boundingBox().contains(finger))
        return false;
    ScaleInOutEffectOnce(&arrow);
    TapButtonSound();
    return true;
}

void BandageChooser::showPage(int page) {
    page_ = page;
    for (int i = 0; i < std::ssize(designs_); ++i) designs_[i]->setVisible(i / kPerPage == page);
    previousArrow_->setOpacity(page > 0 ? kActive : kInactive);
    nextArrow_->setOpacity(page < kPages - 1 ? kActive : kInactive);
}

}  // namespace mira
