// Choosing products and shades, and carrying the tools that paint them on.
#include <algorithm>

#include "levels/makeover/makeup/makeup_view.h"

namespace mira {
namespace {

constexpr float kReleaseLockSeconds = 1;
constexpr float kBlushLockSeconds = 1.5f;
constexpr float kLipstickReturnSeconds = 0.5f;

}  // namespace

bool makeup_view::onTouchBegan(Vec2 finger) {
    pressedButton_ = nullptr;
    // Only the pencil waits for a next touch. Any other tool is still held because its release got lost.
    if (heldTool_ && heldTool_->product != Product::Liner) putToolBack();
    TreatmentScreen::onTouchBegan(finger);
    if (isPopupInTheWay()) putToolBack();
    return true;
}

void makeup_view::onPlayTouch(Vec2 finger) {
    if (Done_Button->boundingBox().contains(finger)) return pressDoneButton();
    if (const Item* item = table_->itemAt(finger)) return press(*item);
    if (const std::optional<int> shade = strip_->shadeAt(finger)) return Set_objectOn_charecter(*shade);
    if (table_->stepAt(finger)) return offerNextProduct();
    if (strip_->turnPageAt(finger)) putToolBack();
}

void makeup_view::onTouchMoved(Vec2 finger) {
    face_->DoEyeRotation(finger);
    if (isPopupInTheWay()) return putToolBack();
    if (heldTool_ || strip_->isVisible()) UI_hide();
    if (heldTool_) carryTool(finger);
}

void makeup_view::onTouchEnded(Vec2 finger) {
    logTouch(finger);
    UI_SHOW();
    const bool heldLipstick = heldTool_ && heldTool_->product == Product::Lipstick;
    putToolBack();
    if (heldLipstick) {
        Touch_Method(kReleaseLockSeconds);
    } else if (pressedButton_ && pressedButton_ == table_->itemAt(finger) && !isPopupInTheWay()) {
        toggleShades(*pressedButton_);
    }
    offerDoneButton();
}

// Choosing.

void makeup_view::offerNextProduct() {
    putToolBack();
    strip_->Hide_subpannal();
    const Product product = table_->product();
    if (product != Product::Lipstick) face_->offerShade(product, chosenShade_[product]);
}

void makeup_view::press(const Item& item) {
    if (item.isButton() && item.sprite->hasActions()) return;
    table_->Stop_Main_tool_effect();
    TapEffect(item.sprite);
    TapSound();
    if (item.isButton()) selectCategory(item);
    if (item.isTool()) pickUp(item);
}

void makeup_view::selectCategory(const Item& button) {
    const Product product = button.product;
    voice_->prompt(product);
    if (product == Product::Lipstick) {
        chosenShade_[product] = button.number;
        return;
    }
    pressedButton_ = &button;
    Selected_Category = product;
    strip_->Create_thumb_items(product);
    if (chosenShade_[product] > 0) strip_->mark(chosenShade_[product]);
}

void makeup_view::toggleShades(const Item& button) {
    Touch_Method(kReleaseLockSeconds);
    if (strip_->isVisible()) return strip_->Hide_subpannal();
    strip_->Show_subpannal();
    // The pencil is ready for the next drag, wherever that begins.
    if (button.isTool()) pickUp(button);
}

void makeup_view::Set_objectOn_charecter(int shade) {
    const Product product = Selected_Category;
    TapSound();
    strip_->mark(shade);
    chosenShade_[product] = shade;
    Tool_Used[product] = true;
    if (infoOf(product).painting) {
        putToolBack();
        face_->offerShade(product, shade);
    } else {
        bursts().ResetParticle(false, face_->wear(product, shade), 0);
        isPutOn_[product] = true;
        voice_->praise();
    }
    if (product == Product::Blush) {
        table_->tintBrush(shade);
        Touch_Method(kBlushLockSeconds);
    }
}

// Painting.

void makeup_view::pickUp(const Item& tool) {
    heldTool_ = &tool;
    face_->startPainting(tool.product, chosenShade_[tool.product]);
    if (tool.cap) tool.cap->setVisible(false);
}

void makeup_view::carryTool(Vec2 finger) {
    const Product product = heldTool_->product;
    const Painting& painting = *infoOf(product).painting;
    Sprite& tool = *heldTool_->sprite;
    table_->Stop_Main_tool_effect();  // The tip is where the paint comes out only at full size.
    tool.setZOrder(kCarriedZ);
    tool.setPosition(finger + painting.grip);

    const auto isMet = [&](const Rect& target) { return tool.boundingBox().intersects(target); };
    if (std::ranges::none_of(painting.targets, isMet)) return;
    isPutOn_[product] = true;
    if (product == Product::Lipstick) Tool_Used[product] = true;
}

void makeup_view::putToolBack() {
    const Item* tool = std::exchange(heldTool_, nullptr);
    if (!tool) return;
    face_->stopPainting();
    tool->sprite->setZOrder(kProductsZ);
    if (!tool->cap) return tool->sprite->setPosition(tool->home);
    tool->cap->setVisible(true);
    tool->sprite->runAction(moveTo(kLipstickReturnSeconds, tool->home));
}

}  // namespace mira
