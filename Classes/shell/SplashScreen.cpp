/*
 * Shows one picture for a second, then replaces the running scene with the title scene from
 * routes.
 */
#include "shell/SplashScreen.h"

#include "shell/Routes.h"

namespace mira {

void SplashScreen::init() {
    demoClass::JOVPromotion_HideMoreButton();
    createBackground(this, "Default.png");
    scheduleOnce(&SplashScreen::RunMyScene, 1);
}

void SplashScreen::RunMyScene() { director().replaceScene(routes::titleScene()); }

}  // namespace mira
