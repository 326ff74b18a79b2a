/*
 * Ties one button's pulse to its owner's want, calming the old button before another takes its
 * place.
 */
#include "shell/PressCue.h"

namespace mira {

void PressCue::hold() {
    beckoning_.calm();
    button_ = nullptr;
    // Even an empty want keeps an entry, which holds back those below it.
    remind(*owner_, {});
}

void PressCue::offer(Node& button, std::string line) {
    if (button_ != &button) beckoning_.calm();
    button_ = &button;
    remind(*owner_, {.cue = [this] { beckoning_.beckon(*button_); }, .line = std::move(line)});
}

void PressCue::withdraw() {
    beckoning_.calm();
    button_ = nullptr;
    forget(*owner_);
}

}  // namespace mira
