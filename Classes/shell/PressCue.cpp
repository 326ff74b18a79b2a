#include "shell/PressCue.h"

namespace mira {

void PressCue::hold() {
    rest();
    remind(*owner_, {});
}

void PressCue::offer(Node& button, std::string line) {
    if (button_ != &button) {
        rest();
        button_ = &button;
        restScale_ = {button.scaleX(), button.scaleY()};
    }
    remind(*owner_, pulseOf(button, std::move(line)));
}

void PressCue::withdraw() {
    rest();
    forget(*owner_);
}

void PressCue::rest() {
    if (!button_) return;
    button_->stopActionByTag(kPulseTag);
    button_->setScale(restScale_.x, restScale_.y);
    button_ = nullptr;
}

}  // namespace mira
