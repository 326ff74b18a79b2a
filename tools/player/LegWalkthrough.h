// The way through level 3, played as a child is meant to: by bringing each tool's working end to the arrow.
#pragma once

#include "player/Player.h"

namespace mira {

/// `kneeCap` is the kind to choose, 2 to 9.
Walkthrough legWalkthrough(int kneeCap = 4);

}  // namespace mira
