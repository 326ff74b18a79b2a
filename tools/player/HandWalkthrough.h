// The way through level 2, the burned finger.
#pragma once

#include "player/Player.h"

namespace mira {

/// `bandage` is the design to choose, 1 to 9.
Walkthrough handWalkthrough(int bandage = 4);

}  // namespace mira
