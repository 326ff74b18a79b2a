// Keeps Mira alive between the steps of a treatment: it queues random animations and plays their voices.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

/// The track on which the levels animate her.
constexpr int kGirlTrack = 1;

/// Add it to the level as a child. It rests until it is started.
class IdleAnimator : public Node {
public:
    /// Whenever nothing is queued, one of `choices` is, and after it all of `rests`.
    IdleAnimator(Ref<Skeleton> girl, std::vector<std::string> choices, std::vector<std::string> rests);

    void start() { schedule(&IdleAnimator::randomAnimation); }
    void stop() { unschedule(&IdleAnimator::randomAnimation); }
    /// Cuts off the sound that she made last.
    void hush() { audio().stopEffect(voice_); }
    /// Leaves her sounds to the level.
    void mute() { isMuted_ = true; }

private:
    void randomAnimation();
    void voiceNewAnimation();

    Ref<Skeleton> girl_;
    std::vector<std::string> choices_;
    std::vector<std::string> rests_;
    std::string lastAnimation_;
    EffectId voice_ = 0;
    bool isMuted_ = false;
};

}  // namespace mira
