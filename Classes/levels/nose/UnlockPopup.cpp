/*
 * Shows the offer with its price and, when the wallet can pay, records the purchase and shrinks
 * away.
 */
#include "levels/nose/UnlockPopup.h"

#include "shell/Reminder.h"

namespace mira {
namespace {

constexpr Price kPrice{.diamonds = 20};

}  // namespace

UnlockPopup::UnlockPopup() : Board("unlock_popup.png") {
    createSprite(this, "unlock_bandage.png", 389, 580);
    createSprite(this, "unlock_lbl.png", 388, 884);
    closeButton_ = createSprite(this, "unlock_close.png", 711, 892);
    unlockButton_ = createSprite(this, "unlock_button.png", 380, 271);
    // The label is made from kPrice, so the price shown is the price charged.
    unlockButton_->addChild(make<Label>(std::to_string(kPrice.diamonds), kFont, 60))->setPosition({161, 60});
}

void UnlockPopup::open() {
    runAction(scaleTo(0.5f, 1));
    pressCue().offer(*unlockButton_, kLine);
}

bool UnlockPopup::buy() {
    // The callback sets the very key that isBought reads, so the plasters stay unlocked for later
    // scenes.
    if (!wallet::buy(kPrice, [] { settings().set(keys::kBandageUnlocked, true); })) return false;
    pressCue().withdraw();
    TapEffect(unlockButton_);
    runAction(sequence(wait(0.4f), scaleTo(kStepSeconds, 0)));
    return true;
}

}  // namespace mira
