// Mira as the pimple level has her: her spots, what the tools leave on them, and how she takes it.
#pragma once

#include <array>

#include "levels/pimple/FaceSpots.h"
#include "levels/treatment/IdleAnimator.h"
#include "levels/treatment/Sounds.h"

namespace mira {

/// Add her to the level at its origin.
class Patient : public Node {
public:
    Patient();

    /// Where the target is right now, in the level's coordinates.
    Vec2 placeOf(const Target& target) const;

    // Pinned to her face spots, and out of sight until a tool shows them.

    Sprite& alcoholDab(int spot) const { return *alcoholDabs_[spot]; }
    Sprite& yellowPimple(int pimple) const { return *yellowPimples_[pimple]; }
    Sprite& cream(int spot) const { return *creams_[spot]; }

    // Her skin gets better in this order.

    void takeOffGlasses();
    void dryAlcohol();
    void fadeMark(int mark);
    /// Leaves her face as the first phase does, however much of that was skipped.
    void prepareForOintment();
    void clearSpot(int spot);
    void lightLine(const Target& line);
    void fadeOutLineSlots();
    void clearDots();

    /// Stops idling, plays the animations in turn and stays with the last one.
    void act(std::initializer_list<const char*> animations);
    void cryOut(const std::string& sound) { voice_.say(sound); }
    /// The idle picker voices whatever it finds playing, so let a reaction run out first.
    void idleAgainIn(float seconds) { scheduleOnce(&Patient::Startanimation1, seconds); }
    void relax();
    void LaughAnimation();

private:
    void Startanimation1() { idler_->start(); }
    Ref<Sprite> pin(const std::string& file, const Target& spot, bool growsByItself);
    void fadeLine(const Target& line, int tenthsPerBeat);

    Ref<Skeleton> girl_;
    Ref<IdleAnimator> idler_;
    Voice voice_;
    std::array<Ref<Sprite>, kSpotCount> alcoholDabs_;
    std::array<Ref<Sprite>, kPimpleCount> yellowPimples_;
    std::array<Ref<Sprite>, kSpotCount> creams_;
};

}  // namespace mira
