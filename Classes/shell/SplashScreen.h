// The first scene: the game's name for a second, then the title screen.
#pragma once

#include "shell/Screen.h"

namespace mira {

class SplashScreen : public Creatable<SplashScreen> {
private:
    void init() override;
    void RunMyScene();
};

}  // namespace mira
