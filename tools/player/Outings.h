// Every place in the game, with the way there and the way through it. The toddler and the benchmark visit
// them all.
#pragma once

#include "player/Player.h"

namespace mira {

struct Outing {
    std::string name;
    /// From a new player's launch to where the walkthrough starts.
    std::function<void(Player&)> reach;
    Walkthrough walkthrough;
};

std::vector<Outing> allOutings();
/// Theirs, in the same order.
std::vector<std::string> outingNames();
Outing outingCalled(const std::string& name);

}  // namespace mira
