// A blob of ointment: the tube squeezes it out, and the player rubs it in with the hand that appears beside
// it.
#pragma once

#include "levels/treatment/Sounds.h"

namespace mira {

class Ointment : public Node {
public:
    /// Add it to the scene as a child. `healed`, if given, fades away with the blob.
    Ointment(Vec2 blob, Vec2 hand, Ref<Sprite> healed = nullptr);

    /// What the hand asks for, said as it shows.
    static constexpr const char* kLine = "Rub it properly.mp3";

    /// Lays the tube at `position`, from where it squeezes and then fades.
    void squeezeFrom(Sprite& tube, Vec2 position);
    /// Where the hand shows, to be rubbed.
    Vec2 hand() const { return hand_->position(); }

    /// Rubbing starts with a touch on the hand, and goes on wherever the finger moves.
    void touch(Vec2 finger);
    /// True for the move that finishes the work.
    bool rub();
    void release() { isRubbing_ = false; }
    bool isRubbing() const { return isRubbing_; }

private:
    Ref<Sprite> blob_;
    Ref<Sprite> hand_;
    Ref<Sprite> healed_;
    Ref<SoundGate> rubSounds_;
    int rubs_ = 0;
    bool isRubbing_ = false;
};

}  // namespace mira
