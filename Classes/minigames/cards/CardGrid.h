// Where the cards of a board lie, and how much they shrink to fit.
#pragma once

#include <vector>

#include "shell/Common/Prelude.h"

namespace mira {

struct CardGrid {
    /// Never above 1.
    float scale = 1;
    /// The centres, row by row from the lower left, evenly spread over the play area.
    std::vector<Vec2> slots;

    /// Boards grow up to level 5.
    static CardGrid forLevel(int level, Size card);
};

}  // namespace mira
