/*
 * Builds a card from two sprites on the table, a back and a face, and turns it by squeezing one to
 * zero width before widening the other. The question mark and the picture are children of these,
 * so they are squeezed along with them.
 */
#include "minigames/cards/Card.h"

namespace mira {
namespace {

constexpr uint8_t kDimmed = 100;

}  // namespace

Card::Card(Node* table, int face, Vec2 slot, float scale) : faceNumber_(face), scale_(scale) {
    face_ = createSprite(table, kBlank, slot);
    face_->setScale(0, scale);
    const Vec2 middle = face_->contentSize().centre();
    picture_ = createSprite(face_, pictureOf(face), middle);

    // The back waits at the mirrored point, so a slot of (200, 300) starts at (-200, -300), until
    // deal() slides it in.
    back_ = createSprite(table, kBlank, -slot);
    back_->setScale(scale);
    questionMark_ = createSprite(back_, "Memory_QUE.png", middle);
}

bool Card::isFaceDownUnder(const Rect& fingertip) const {
    return back_->scaleX() > 0 && back_->boundingBox().intersects(fingertip);
}

void Card::deal(float delay) { back_->runAction(sequence(wait(delay), easeBackOut(moveTo(0.2f, slot())))); }

void Card::turnUp(std::function<void()> then) {
    back_->runAction(scaleTo(0.25f, 0, scale_));
    // The wait matches the back's 0.25 seconds, so the face opens just as the back vanishes;
    // `then` runs after 0.5 in all.
    face_->runAction(sequence(wait(0.25f), scaleTo(0.25f, scale_), call(std::move(then))));
}

void Card::turnBack(std::function<void()> then) {
    questionMark_->setVisible(false);
    face_->runAction(scaleTo(0.2f, 0, scale_));
    back_->runAction(sequence(wait(0.2f), scaleTo(0.2f, scale_), call(std::move(then))));
}

void Card::retire() {
    face_->runAction(sequence(scaleTo(0.1f, scale_ + 0.1f), scaleTo(0.2f, scale_), fadeTo(0.5f, kDimmed)));
    // The 0.3 is the length of the face's bounce, 0.1 + 0.2, so that both dim together.
    picture_->runAction(sequence(wait(0.3f), fadeTo(0.5f, kDimmed)));
}

}  // namespace mira
