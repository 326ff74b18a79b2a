// Watches the toddler for what must never happen, and afterwards takes the game back to the map.
#pragma once

#include "player/Player.h"

namespace mira {

class Parent {
public:
    explicit Parent(Player& player) : player_(player) {}

    /// After every step. Throws when a rule is broken.
    void watch();
    /// Finds the way back to the map from anywhere, and starts a level to see that it works.
    void takeOver();

private:
    bool isMapClear();
    void takeOneStepOut();

    Player& player_;
    int stepsLocked_ = 0;
};

}  // namespace mira
