// Choosing products and shades, and carrying the tools that paint them on.
//
// A product's button readies its layer of paint: from then on every stroke paints it, whatever is in the
// hand, until a tool that paints another layer is taken up or put down.
#include <algorithm>

#include "levels/makeover/makeup/makeup_view.h"

namespace mira {
namespace {

constexpr float kToggleLockSeconds = 1;
constexpr float kBlushLockSeconds = 1.5f;
constexpr float kLipstickReturnSeconds = 0.5f;
/// The strip marks this thumbnail when a lipstick is chosen.
constexpr int kLipstickMark = 0;

PaintTool layerOf(Product product) { return infoOf(product).painting->layer; }

}  // namespace

bool makeup_view::onTouchBegan(Vec2 finger) {
    // The returning cue has done its work: it may come back when the child is still again.
    beckoning_.calm();
    hasBeenTouched_ = true;
    TreatmentScreen::onTouchBegan(finger);
    face_->holdStrokes(isPopupInTheWay());
    // A shade may lock input before the finger is lifted.
    offerNext();
    return true;
}

void makeup_view::onPlayTouch(Vec2 finger) {
    if (Done_Enabled && Done_Button->boundingBox().contains(finger)) return pressDoneButton();
    if (const Item* item = table_->itemAt(finger)) return press(*item);
    if (const std::optional<int> shade = strip_->shadeAt(finger)) return Set_objectOn_charecter(*shade);
    if (table_->stepAt(finger)) return offerNextProduct();
    if (strip_->turnPageAt(finger)) face_->setPaintTool(PaintTool::None);
}

void makeup_view::onTouchMoved(Vec2 finger) {
    face_->DoEyeRotation(finger);
    if (isPopupInTheWay()) return;
    if (strip_->isVisible()) {
        UI_hide();
        if (dragTool_) carry(*dragTool_, finger);
    }
    if (lipstick_) {
        UI_hide();
        carry(*lipstick_, finger);
    }
}

void makeup_view::onTouchEnded(Vec2 finger) {
    logTouch(finger);
    UI_SHOW();
    if (dragTool_ && strip_->isVisible()) putDown(*std::exchange(dragTool_, nullptr));
    const Item* button = table_->itemAt(finger);
    if (button && button->isButton() && button->product != Product::Lipstick && !isPopupInTheWay()) {
        toggleShades();
    }
    if (lipstick_) putBackLipstick();
    offerDoneButton();
    offerNext();
}

// Choosing.

void makeup_view::offerNextProduct() {
    strip_->Hide_subpannal();
    // A product that is painted on comes back with its first shade.
    const Product product = table_->product();
    if (product != Product::Lipstick) face_->offerShade(product, 0);
}

void makeup_view::press(const Item& item) {
    if (item.isButton()) {
        // Until its press effect is over. The pulse that asks for the first tap doesn't count.
        if (item.sprite->hasActions() && !item.sprite->actionByTag(kPulseTag)) return;
        table_->Stop_Main_tool_effect();
    }
    TapEffect(item.sprite);
    TapSound();
    if (item.isButton()) return selectCategory(item);
    // The applicator or the brush.
    face_->setPaintTool(layerOf(item.product));
    dragTool_ = &item;
}

void makeup_view::selectCategory(const Item& button) {
    const Product product = button.product;
    Selected_Category = product;
    if (product == Product::Lipstick) {
        chooseLipstick(button);
    } else {
        strip_->Create_thumb_items(product);
    }
    if (product == Product::Liner) dragTool_ = &button;
    if (product == Product::Liner || product == Product::Shadow) face_->setPaintTool(layerOf(product));
    voice_->prompt(product);
    if (product == Product::Lipstick) {
        strip_->mark(kLipstickMark);
    } else if (chosenShade_[product] > 0) {
        strip_->mark(chosenShade_[product]);
    }
}

void makeup_view::chooseLipstick(const Item& lipstick) {
    face_->setPaintTool(layerOf(Product::Lipstick));
    // The painting layer may still refuse the colour, which is then left for the next lipstick.
    if (std::exchange(lipstickInUse_, lipstick.number) != lipstick.number) {
        face_->offerShade(Product::Lipstick, lipstick.number);
    }
    lipstick.cap->setVisible(false);
    lipstick_ = &lipstick;
}

void makeup_view::toggleShades() {
    Touch_Method(kToggleLockSeconds);
    strip_->isVisible() ? strip_->Hide_subpannal() : strip_->Show_subpannal();
}

void makeup_view::Set_objectOn_charecter(int shade) {
    if (!Selected_Category || *Selected_Category == Product::Lipstick) return;
    const Product product = *Selected_Category;
    TapSound();
    isShadeChosen_[product] = true;
    strip_->mark(shade);
    chosenShade_[product] = shade;
    Tool_Used[product] = true;
    if (infoOf(product).painting) {
        face_->offerShade(product, shade);
    } else {
        if (product == Product::Lenses) dragTool_ = nullptr;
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

void makeup_view::carry(const Item& item, Vec2 finger) {
    const Product product = item.product;
    const Painting& painting = *infoOf(product).painting;
    Sprite& tool = *item.sprite;
    table_->Stop_Main_tool_effect();  // The tip is where the paint comes out only at full size.
    tool.setZOrder(kCarriedZ);
    tool.setPosition(finger + painting.grip);

    const auto isMet = [&](const Rect& target) { return tool.boundingBox().intersects(target); };
    if (std::ranges::none_of(painting.targets, isMet)) return;
    // The brush meets her cheek long before its tip, where the paint comes out, is on it.
    if (product == Product::Blush && !face_->isPainted(product)) return;
    isPutOn_[product] = true;
    if (product == Product::Lipstick) Tool_Used[product] = true;
}

// The pencil leaves its layer ready, so that a finger goes on drawing the line.
void makeup_view::putDown(const Item& tool) {
    tool.sprite->setZOrder(kProductsZ);
    tool.sprite->setPosition(tool.home);
    if (tool.product != Product::Liner) face_->setPaintTool(PaintTool::None);
}

void makeup_view::putBackLipstick() {
    const Item& lipstick = *std::exchange(lipstick_, nullptr);
    face_->setPaintTool(PaintTool::None);
    lipstick.cap->setVisible(true);
    Touch_Method(kToggleLockSeconds);
    lipstick.sprite->setZOrder(kProductsZ);
    lipstick.sprite->runAction(moveTo(kLipstickReturnSeconds, lipstick.home));
    Selected_Category = std::nullopt;
}

}  // namespace mira
