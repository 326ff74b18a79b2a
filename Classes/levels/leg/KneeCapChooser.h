// The shelf of eight knee caps that the player chooses from.
#pragma once

#include <optional>

#include "shell/Common/Common.h"

namespace mira {

class KneeCapChooser : public Layer {
public:
    KneeCapChooser();

    /// The kind, 2 to 9, whose card lies under the point.
    std::optional<int> kindAt(Vec2 point) const;
    /// Draws the eye to the cards: each pulses about its own size for as long as the shelf is there.
    void beckon();

private:
    std::vector<Ref<Sprite>> kneeCapChoices;
};

}  // namespace mira
