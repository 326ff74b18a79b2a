/*
 * Follows one touch over a menu's buttons: select() keeps at most one button showing its selected
 * image, and the end of the touch calls that button's handler.
 */
#include "engine/scene/Menu.h"

namespace engine {

Button::Button(std::string normalImage, std::string selectedImage, Handler handler)
    : Sprite(normalImage),
      normalImage_(std::move(normalImage)),
      selectedImage_(std::move(selectedImage)),
      handler_(std::move(handler)) {}

void Button::setNormalImage(std::string image) {
    normalImage_ = std::move(image);
    // Shows the new image at once, even on a button that is being pressed.
    setSelected(false);
}

Menu::Menu() {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

bool Menu::onTouchBegan(Vec2 finger) {
    select(isShown() ? buttonAt(finger) : nullptr);
    return selected_ != nullptr;
}

void Menu::onTouchMoved(Vec2 finger) { select(buttonAt(finger)); }

void Menu::onTouchEnded(Vec2) {
    // The handler may remove the button, so this reference keeps it alive, and the selection is
    // cleared before the call.
    const Ref<Button> button = selected_;
    select(nullptr);
    if (button && button->handler_) button->handler_(*button);
}

Button* Menu::buttonAt(Vec2 finger) const {
    for (Node* child : children()) {
        auto* button = dynamic_cast<Button*>(child);
        // A button scaled to 0 isn't drawn, so it can't be hit either.
        if (button && button->isVisible() && button->scale() != 0 && button->boundingBox().contains(finger)) {
            return button;
        }
    }
    return nullptr;
}

void Menu::select(Button* button) {
    if (selected_) selected_->setSelected(false);
    selected_ = button;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
