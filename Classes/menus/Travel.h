// The menus' way from one screen to another.
#pragma once

#include "shell/RoundFadeTransition.h"

namespace mira {

/// Through the iris. A level may have stacked scenes of its own; none of them stays behind.
inline void travelTo(Ref<Scene> scene, float seconds = 1) {
    director().replaceAllScenes(RoundFadeTransition::create(seconds, std::move(scene)));
}

}  // namespace mira
