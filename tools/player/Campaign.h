// The whole game, from a new player's launch to the photo, with every coin and diamond earned by play.
#pragma once

#include "player/Player.h"

namespace mira {

/// Ends on the map.
void playCampaign(Player& player);

}  // namespace mira
