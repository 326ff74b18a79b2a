// The layer that celebrates: a small burst for a finished tool, a shower for a finished phase.
#pragma once

#include "shell/Screen.h"

namespace mira {

class ParticleSetup : public Creatable<ParticleSetup> {
public:
    /// After `delay`, the shower if `full`, else the burst at `position`. Asking again meanwhile changes what
    /// is played, but not when.
    void ResetParticle(bool full, Vec2 position, float delay);

private:
    void ResetTimer();

    bool isFull_ = false;
    Vec2 burstPosition_;
};

}  // namespace mira
