#include "shell/Routes.h"

#include "levels/nose/Noseview.h"
#include "menus/MainScreen.h"

namespace mira::routes {

Ref<Scene> titleScene() { return MainScreen::createScene(); }

Ref<Scene> levelScene(int level) {
    switch (level) {
        // 1: the nose
        case 1: return Noseview::createScene();

            // 2: the finger

            // 3: the knee

            // 4: the pimples

            // 5: the makeup

            // 6: the dress-up

        default: return titleScene();
    }
}

Ref<Scene> hubScene() { return titleScene(); }

Ref<Layer> hubOverlay() { return make<Layer>(); }

}  // namespace mira::routes
