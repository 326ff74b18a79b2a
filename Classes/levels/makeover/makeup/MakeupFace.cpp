#include "levels/makeover/makeup/MakeupFace.h"

namespace mira {
namespace {

constexpr Vec2 Eye_Rest_Point{332, 636};
/// The share of the way to the finger that the eyes travel.
constexpr float kGlance = 0.009f;
constexpr int kHairZ = 10;

std::string pictureOf(Product product, int shade) {
    return getFormatedString(infoOf(product).shadePicture, shade);
}

}  // namespace

MakeupFace::MakeupFace() {
    setScaleY(0.9f);
    setY(-50);
    // The eyes show through two holes in the face.
    createSprite(this, "eye-white-part_R.png", 328, 641);
    eyeballs_ = createSprite(this, pictureOf(Product::Lenses, 0), Eye_Rest_Point);
    createSprite(this, "MV_Char_0_Part.png", kWindowCentre);
    hair_ = SpriteWithHue::create("Char_hair_0.png");
    if (hair_) addChild(hair_, kHairZ)->setPosition({385, 516});
    paint_ = addChild(DrawMakeover::create());
    // Making the layers takes as long as the rest of the level together, so it waits for the next frame. The
    // way in is still dark then.
    scheduleOnce(&MakeupFace::createPaintLayers, 0);
    lashes_ = addChild(make<Sprite>());
    lashes_->setPosition({330, 649});
}

// Each adjustment leads from the finger to the tip of the tool that paints the layer.
void MakeupFace::createPaintLayers() {
    paint_->create_Blush(make<Sprite>(pictureOf(Product::Blush, 7)), {330, 560});
    paint_->BlushDrawAdjustment(0, 190);
    paint_->create_EyeShadow(make<Sprite>(pictureOf(Product::Shadow, 0)), {328, 654});
    paint_->EyeShadowDrawAdjustment(0, 142);
    paint_->create_EyeLash(make<Sprite>(pictureOf(Product::Liner, 0)), {330, 648}, true);
    paint_->EyeLashDrawAdjustment(-170, 20);
    paint_->create_Lips(make<Sprite>("Mv_char_lips_Default.png"), {325, 500}, true);
    paint_->LipsDrawAdjustment(0, 205);
}

void MakeupFace::DoEyeRotation(Vec2 finger) { eyeballs_->setPosition(mix(Eye_Rest_Point, finger, kGlance)); }
void MakeupFace::StopEyeRotation() { eyeballs_->setPosition(Eye_Rest_Point); }

Vec2 MakeupFace::wear(Product product, int shade) {
    Sprite& worn = product == Product::Lenses ? *eyeballs_ : *lashes_;
    worn.setImage(pictureOf(product, shade));
    return worn.position();
}

void MakeupFace::offerShade(Product product, int shade) {
    const std::optional<Painting>& painting = infoOf(product).painting;
    if (painting) (*paint_.*painting->changeShade)(pictureOf(product, shade));
}

bool MakeupFace::isPainted(Product product) const {
    const std::optional<Painting>& painting = infoOf(product).painting;
    return painting && paint_->isPainted(painting->layer);
}

void MakeupFace::setHairHue(float hue) {
    if (hair_) hair_->setHue(hue);
}

}  // namespace mira
