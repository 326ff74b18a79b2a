/*
 * Assembles the reset question as a layer at scale 0, which the caller has to add to a scene and
 * scale up to show.
 */
#include "levels/makeover/makeup/ResetPopup.h"

#include "shell/Screen.h"

namespace mira {
namespace {

struct Plate {
    const char* picture;
    Vec2 at;
    const char* text;
    float textSize;
    float textLift;
};

constexpr Plate kPlates[] = {
    {"PopUP_1.png", {384, 512}, "Are you sure want to reset ?", 35, 20},
    {"PopUP_2.png", {224, 373}, "Yes   ", 30, 0},
    {"PopUP_3.png", {498, 373}, " Cancel", 30, 0},
};

constexpr Vec2 kLift{0, 3 * I5_Height};

}  // namespace

Ref<Layer> Creat_reset_popup() {
    const Ref<Layer> popup = make<Layer>();
    popup->setScale(0);
    popup->setPosition(kLift);
    createSprite(popup, "ShopBg1.png", kWindowCentre - kLift);
    for (const Plate& plate : kPlates) {
        // The layer itself sits at kLift, so taking that off here puts each plate at its listed
        // place once the scale is 1.
        const Ref<Sprite> sprite = createSprite(popup, plate.picture, plate.at - kLift);
        sprite->addChild(make<Label>(JovMultiLanguageString(plate.text), kFont, plate.textSize))
            ->setPosition(sprite->contentSize().centre() + Vec2{0, plate.textLift});
    }
    return popup;
}

}  // namespace mira
