// Pictures that a screen shows only later, such as a popup's or a board's, loaded as the screen is built:
// they are decoded on the workers while it plays, and the frame that first shows one doesn't wait for them.
#pragma once

#include <string>
#include <vector>

#include "shell/Common/Prelude.h"

namespace mira {

enum class Showing {
    /// The screen shows them sooner or later: they go to the GPU ahead too, while nothing else needs it.
    Surely,
    /// Only a player's choice shows them, such as a popup's: they go to the GPU when first drawn, so that
    /// a screen that never shows them doesn't hold them twice.
    Maybe,
};

/// Holds the pictures for as long as `holder` lives.
void decodeAhead(Node* holder, const std::vector<std::string>& pictures, Showing showing = Showing::Surely);

}  // namespace mira
