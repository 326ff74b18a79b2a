/*
 * Squeezes a blob out of the tube, then lets the player rub it away. A rub counts only after a
 * touch on the visible hand, and rubs_ alone decides how faint the blob is and when the work is
 * done.
 */
#include "levels/nose/Ointment.h"

#include "levels/treatment/ToolMoves.h"

namespace mira {
namespace {

constexpr int kRubsNeeded = 201;

/// It fades a little with every move, and by a leap twice early on, so that a child sees the rubbing work.
uint8_t opacityAfter(int rubs) {
    // Rub 10 gives 245 and rub 11 leaps to 150; rub 50 gives 111 and rub 51 leaps to 100. From rub
    // 151 on, max holds it at 0, where the uint8_t would otherwise wrap round to 255.
    if (rubs < 11) return uint8_t(255 - rubs);
    if (rubs < 51) return uint8_t(150 - (rubs - 11));
    return uint8_t(std::max(100 - (rubs - 51), 0));
}

}  // namespace

Ointment::Ointment(Vec2 blob, Vec2 hand, Ref<Sprite> healed)
    : blob_(createSprite(this, "noseview_tube_paste.png", blob)),
      hand_(createSprite(this, "PV_Hand.png", hand)),
      healed_(std::move(healed)),
      rubSounds_(addChild(make<SoundGate>())) {
    blob_->setAnchor({0.8f, 1});
    blob_->setScale(0);
    hand_->setVisible(false);
    sway(hand_);
}

void Ointment::squeezeFrom(Sprite& tube, Vec2 position) {
    tube.setPosition(position);
    tube.runAction(sequence(ImageChangeAction::create("Noseview3_movetool2_1.png", 0.5f),
                            ImageChangeAction::create("Noseview3_movetool2.png", 0.5f), fadeOut(0.5f)));
    blob_->runAction(sequence(wait(0.5f), scaleTo(0.3f, 1)));
    hand_->runAction(sequence(wait(1), show()));
    runAction(sequence(wait(0.5f), SoundAction::create("Tube Use.mp3", 1.03f)));
    runAction(sequence(wait(1), SoundAction::create(kLine, 1.22f)));
}

void Ointment::touch(Vec2 finger) {
    // A hidden hand can't be rubbed, so touches before the squeeze or after the work have no
    // effect.
    isRubbing_ = hand_->isVisible() && hand_->boundingBox().contains(finger);
}

bool Ointment::rub() {
    if (!isRubbing_) return false;
    rubSounds_->play("tube rub.mp3", 0.57f);
    blob_->setOpacity(opacityAfter(++rubs_));
    if (healed_) healed_->setOpacity(blob_->opacity());
    if (rubs_ < kRubsNeeded) return false;

    audio().playEffect("perfect.mp3");
    hand_->setVisible(false);
    // Later moves of the same finger now return false, so the finish is reported once.
    release();
    return true;
}

}  // namespace mira
