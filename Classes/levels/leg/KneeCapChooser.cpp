/*
 * Builds the shelf and its cards once, in the constructor; hit-testing and pulsing then walk that
 * one list, and a card's tag is what names its kind.
 */
#include "levels/leg/KneeCapChooser.h"

namespace mira {
namespace {

/// Picture 1 is the shelf itself.
constexpr int kFirstKind = 2;
constexpr float kCardXs[] = {65, 150, 241, 345, 430, 535, 620, 710};
constexpr float kCardY = 178;
constexpr float kCardScale = 0.6f;

}  // namespace

KneeCapChooser::KneeCapChooser() {
    createSprite(this, "Plaster_pannle1.png", {380, 183});
    for (int kind = kFirstKind; const float x : kCardXs) {
        const Ref<Sprite> card =
            createSprite(this, getFormatedString("Plaster_pannle%d.png", kind), x, kCardY);
        card->setScale(kCardScale);
        // Stepping on only here keeps picture and tag alike: x 65 gets kind 2, x 710 gets 9.
        card->setTag(kind++);
        kneeCapChoices.push_back(card);
    }
}

std::optional<int> KneeCapChooser::kindAt(Vec2 point) const {
    for (const Ref<Sprite>& card : kneeCapChoices) {
        // Where boxes overlap, the card further left wins.
        if (card->boundingBox().contains(point)) return card->tag();
    }
    return std::nullopt;
}

void KneeCapChooser::beckon() {
    for (const Ref<Sprite>& card : kneeCapChoices) ScaleInOutEffect(card, 0);
}

}  // namespace mira
