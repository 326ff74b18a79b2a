/*
 * Each function starts an action on the node and returns at once, so the movement outlasts the
 * call.
 */
#include "levels/treatment/ToolMoves.h"

namespace mira {

void pulse(Node* tool, float seconds) {
    constexpr float kDip = 0.1f;
    // The current scale is taken as full size, so the tool should be at rest; 0.9 dips to 0.8 and
    // comes back.
    const float x = tool->scaleX(), y = tool->scaleY();
    tool->runAction(repeatForever(sequence(scaleTo(seconds, x - kDip, y - kDip), scaleTo(seconds, x, y))));
}

void sway(Node* hand) {
    constexpr Vec2 kReach{5, 0};
    const Vec2 middle = hand->position();
    hand->runAction(repeatForever(sequence(moveTo(0.4f, middle + kReach), moveTo(0.4f, middle - kReach))));
}

void slideOut(Node* trayOrTool) { trayOrTool->runAction(moveTo(kSlideSeconds, {-1000, trayOrTool->y()})); }

void flyBack(Node* dragged, Vec2 home) {
    // Hidden first, so the jump to kParked isn't seen.
    dragged->runAction(sequence(moveTo(kSlideSeconds, home), hide(), place(kParked)));
}

void Touch_End_MovingSprite(Screen& screen, Node* sprite, Vec2 place) {
    screen.Touch_Method(kSlideSeconds);
    sprite->runAction(sequence(easeBackOut(moveTo(0.45f, place)), ZorderLocalAction::create(1)));
}

}  // namespace mira
