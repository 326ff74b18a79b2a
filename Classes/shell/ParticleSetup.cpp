/*
 * Stores what to play and starts a one-shot timer; the fields are read only when it fires, so the
 * latest request decides.
 */
#include "shell/ParticleSetup.h"

namespace mira {

void ParticleSetup::ResetParticle(bool full, Vec2 position, float delay) {
    isFull_ = full;
    burstPosition_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    if (isFull_) {
        audio().playEffect("FUll Partical.mp3");
        // The shower starts from the middle of the window's top edge.
        AddParticle(this, "PhaseCompleteParticle.plist", {kWindowCentre.x, kWindow.height}, false, false,
                    9990);
    } else {
        audio().playEffect("Tool Complete 1.mp3");
        AddParticle(this, "ToolCompleteParticle.plist", burstPosition_, false, false, 10000);
    }
}

}  // namespace mira
