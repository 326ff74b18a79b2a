// Plays as a two-year-old would: taps, double taps, drags, back keys, tilts and the home button, at random.
#pragma once

#include "engine/core/Random.h"
#include "player/Player.h"

namespace mira {

class Toddler {
public:
    Toddler(Player& player, uint64_t seed);

    void play(double seconds);

private:
    Vec2 anywhere();
    /// Mostly on something that looks like a button or a tool.
    Vec2 somethingBright();
    Vec2 whereTheHintPoints();

    void tap();
    void hammer();
    void drag();
    void scribble();
    void holdAndPressBack();
    void pressBack();
    void tilt();
    void switchApps();
    void stare();

    Player& player_;
    engine::Random random_;
    /// A toddler who is fond of the back key never gets far, so only some are.
    int backKeyFondness_;
};

}  // namespace mira
