// The iris that closes over one scene and opens on the next.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

class RoundFadeTransition : public Transition {
public:
    RoundFadeTransition(float seconds, Ref<Scene> incoming, Color color);

    /// The iris is a picture, so the colour is only kept.
    static Ref<RoundFadeTransition> create(float seconds, Ref<Scene> incoming, Color color = kBlack);

private:
    void onEnter() override;
    void onExit() override;
};

}  // namespace mira
