// What the level asks for next, found from what is on her face and what the table and the strip show: the
// product's button, a shade, the tool that paints it on, the arrow to the next product, or the done button.
// It is said again after every touch, and its cue comes back whenever the child is still.
#include "levels/makeover/makeup/makeup_view.h"

namespace mira {

void makeup_view::Start_Vocal() {
    const Want want = wantNext();
    remindOfStep(want);
    if (!hasBeenTouched_ && !dispatcher().isFingerDown() && want.cue) want.cue();
}

void makeup_view::offerNext() {
    beckoning_.calm();
    // The board has its own button.
    if (rewardBoard().isInTheWay()) return stepDone();
    remindOfStep(wantNext());
}

Want makeup_view::wantNext() {
    if (Done_Enabled) {
        return {.cue = [this] {
            if (!Done_Button->hasActions()) pulseDoneButton();
        }};
    }
    const std::optional<Product> next = nextToPutOn();
    if (!next) return {};
    const auto beckon = [this](Sprite& thing) { return [this, &thing] { beckoning_.beckon(thing); }; };
    const std::string line = infoOf(*next).prompt;
    const Product product = table_->product();
    if (*next != product) return {.cue = beckon(table_->arrow(*next > product)), .line = line};
    if (product == Product::Lipstick) return {.cue = beckon(table_->toolOf(product)), .line = line};
    if (!strip_->isVisible() || Selected_Category != product) {
        return {.cue = beckon(table_->buttonOf(product)), .line = line};
    }
    if (infoOf(product).painting && isShadeChosen_[product]) {
        return {.cue = beckon(table_->toolOf(product)), .line = line};
    }
    return {.cue = [this] { beckoning_.beckon(strip_->shownShades()); }, .line = line};
}

std::optional<Product> makeup_view::nextToPutOn() {
    const int onTable = int(table_->product());
    for (int distance = 0; distance < kProductCount; ++distance) {
        for (const int product : {onTable + distance, onTable - distance}) {
            if (product >= 0 && product < kProductCount && !isPutOn_[Product(product)])
                return Product(product);
        }
    }
    return std::nullopt;
}

}  // namespace mira
