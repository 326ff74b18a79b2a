// The ways to screens that lie above their callers: the shell opens the menus, and the menus open levels and
// mini-games, without including them. Classes/Routes.cpp, which sees every screen, joins them up.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira::routes {

Ref<Scene> titleScene();
/// Level 1 to 6.
Ref<Scene> levelScene(int level);
Ref<Scene> hubScene();
/// The mini-game hub, fitted to lie over a level as a child of its coin and diamond bar.
Ref<Layer> hubOverlay();
/// What the hub shows as it opens, for a screen that opens it to decode ahead.
std::vector<std::string> hubPictures();

}  // namespace mira::routes
