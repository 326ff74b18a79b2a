// What each level costs, and the bubble on the map that offers the next one.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

constexpr int kLevelCount = 6;

struct LevelOffer {
    Price price;
    const char* picture;
    const char* titleKey;
    Vec2 bubbleAt;
    float bubbleScale;

    /// The offer for a player who has unlocked this many levels. Null when nothing is on sale.
    static const LevelOffer* following(int highestLevel);
};

class OfferBubble : public Sprite {
public:
    OfferBubble();

    /// Moves to the offer's place and pulses there. Without an offer, the bubble is parked.
    void present(const LevelOffer* offer);

private:
    Ref<Sprite> picture_;
    Ref<Label> coins_;
    Ref<Label> diamonds_;
    Ref<Label> title_;
};

}  // namespace mira
