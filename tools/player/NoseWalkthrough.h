// The way through level 1, played as a child is meant to: by bringing each tool's working end to the arrow.
#pragma once

#include "player/Player.h"

namespace mira {

/// Buys the plasters if they are locked, which takes 20 diamonds.
Walkthrough noseWalkthrough();

}  // namespace mira
