// What a player sees of the cues that pulse: a thing that swells and shrinks where it stands, asking to be
// touched.
#pragma once

#include "player/Player.h"

namespace mira {

/// Watches for a second whether any picture of that name swells and shrinks in place. Its turning or
/// moving, as a worn thumb wobbles or a tray slides, doesn't count.
bool isPulsing(Player& player, const std::string& picture);

}  // namespace mira
