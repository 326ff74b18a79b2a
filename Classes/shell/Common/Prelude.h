// Brings the engine's names into the game's namespace, with the few constants that every screen uses.
#pragma once

#include "engine/All.h"

namespace mira {

using namespace engine;
using engine::wait;  // Or the C library's function of that name would compete with it.

/// Every screen is laid out in this space, which is stretched over the display.
constexpr Size kWindow{768, 1024};
constexpr Vec2 kWindowCentre = kWindow.centre();
/// Where a sprite waits while it is out of play.
constexpr Vec2 kParked{100000, 100000};

constexpr const char* kFont = "Arial Rounded MT Bold";

/// Children that screens find by tag.
constexpr int kBarTag = 6470;
constexpr int kOverlayTag = 6448;
constexpr int kAlbumTag = 2373;

}  // namespace mira
