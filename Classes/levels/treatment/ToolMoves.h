// The movements that tools and trays make in every treatment.
#pragma once

#include "shell/Screen.h"

namespace mira {

/// How long a tray or a tool takes to slide in, slide out or fly home.
constexpr float kSlideSeconds = 0.5f;

/// Asks to be picked up: shrinks a little and grows back, for ever, taking `seconds` each way.
void pulse(Node* tool, float seconds);
/// Wiggles from side to side for ever, as a hand does that shows where to rub.
void sway(Node* hand);
/// Leaves to the left.
void slideOut(Node* trayOrTool);
/// Flies a dragged tool home, then hides and parks it.
void flyBack(Node* dragged, Vec2 home);
/// Puts a released sprite back in its place with a little overshoot, behind everything that is still in play.
void Touch_End_MovingSprite(Screen& screen, Node* sprite, Vec2 place);

}  // namespace mira
