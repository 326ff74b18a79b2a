#include "menus/LevelOffer.h"

#include "menus/Labels.h"
#include "shell/Language.h"

namespace mira {
namespace {

/// Each bubble lies beside the marker of the level it sells. The markers of levels 3 and 4 lie where the card
/// would otherwise cover them or their padlocks, so those two bubbles stand over the pond and beside the blue
/// house.
constexpr LevelOffer kOffers[kLevelCount - 1] = {
    {{.coins = 180, .diamonds = 0}, "popup3.png", "Level 2", {134, 385}, 0.9f},
    {{.coins = 500, .diamonds = 20}, "leg.png", "Level 3", {590, 275}, 0.9f},
    {{.coins = 1000, .diamonds = 40}, "Pimple.png", "Level 4", {138, 585}, 0.8f},
    {{.coins = 2000, .diamonds = 80}, "makeup.png", "Level 5", {522, 861}, 0.75f},
    {{.coins = 3000, .diamonds = 150}, "dressup.png", "Level 6", {308, 820}, 0.67f},
};

constexpr float kTextSize = 30;

}  // namespace

const LevelOffer* LevelOffer::following(int highestLevel) {
    return highestLevel >= 1 && highestLevel < kLevelCount ? &kOffers[highestLevel - 1] : nullptr;
}

OfferBubble::OfferBubble() : Sprite("popup1.png") {
    // Below the prices, half over the bubble's lower edge.
    createSprite(this, "popup2.png", {178, 16});
    picture_ = createSprite(this, kOffers[0].picture, {133, 99});
    coins_ = addLabel(*this, "", kTextSize, {205, 122});
    diamonds_ = addLabel(*this, "", kTextSize, {195, 74});
    title_ = addLabel(*this, "", kTextSize, {140, 179}, kBlack);
}

void OfferBubble::present(const LevelOffer* offer) {
    stopAllActions();
    if (!offer) return setPosition(kParked);

    picture_->setImage(offer->picture);
    coins_->setText(std::to_string(offer->price.coins));
    diamonds_->setText(std::to_string(offer->price.diamonds));
    title_->setText(JovMultiLanguageString(offer->titleKey));
    setPosition(offer->bubbleAt);
    setScale(offer->bubbleScale);
    runAction(repeatForever(sequence(scaleTo(0.7f, scale() - 0.1f), scaleTo(0.7f, scale()))));
}

}  // namespace mira
