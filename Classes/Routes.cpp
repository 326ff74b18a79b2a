/*
 * Hands out the scenes for the title, the numbered levels and the hub, so that callers need not
 * name a screen class. An unlisted level number leads back to the title scene. The hub's scene,
 * overlay and pictures all come from the same screen class.
 */
#include "shell/Routes.h"

#include "levels/hand/phase2_Handview.h"
#include "levels/leg/Leg_view.h"
#include "levels/makeover/dressup/DressUp.h"
#include "levels/makeover/makeup/makeup_view.h"
#include "levels/nose/Noseview.h"
#include "levels/pimple/PimpleView.h"
#include "menus/MainScreen.h"
#include "minigames/Minigame_levelScreen.h"

namespace mira::routes {

Ref<Scene> titleScene() { return MainScreen::createScene(); }

Ref<Scene> levelScene(int level) {
    switch (level) {
        // 1: the nose
        case 1:
            return Noseview::createScene();

            // 2: the finger
        case 2: return phase2_Handview::createScene();

        // 3: the knee
        case 3: return Leg_view::createScene();

        // 4: the pimples
        case 4: return PimpleView::createScene();

        // 5: the makeup
        case 5:
            return makeup_view::createScene();

            // 6: the dress-up
        case 6: return DressUp::createScene();

        // Catches 0, negative numbers and anything above 6, so a bad level number still yields the
        // title scene.
        default: return titleScene();
    }
}

Ref<Scene> hubScene() { return Minigame_levelScreen::createScene(); }

Ref<Layer> hubOverlay() { return Minigame_levelScreen::createOverlay(); }

std::vector<std::string> hubPictures() { return Minigame_levelScreen::pictures(); }

}  // namespace mira::routes
