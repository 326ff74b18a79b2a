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

private:
    std::vector<Ref<Sprite>> kneeCapChoices;
};

}  // namespace mira
