// What a player does in every level with tools: takes one, brings it to the hint, and deals with the boards.
#pragma once

#include "player/Player.h"

namespace mira::treatment {

struct Tool {
    const char* onTray;
    const char* inHand;
    /// Where its working end is drawn, in pixels from the lower left of the picture in the hand.
    Vec2 end;
};

/// Waits until the picture is at rest and input is on, and puts the finger on its middle.
Vec2 hold(Player& player, const std::string& picture);
/// Where a pixel of the picture, counted from its lower left, is in the window.
Vec2 pointOf(Player& player, const std::string& picture, Vec2 pixel);
/// Waits for a hint, and gives the arrow's tip or the middle of the ring.
Vec2 hintPoint(Player& player);
/// Takes the tool, unless it is held at `heldAt` already, and puts its working end where the hint points.
/// Leaves the finger down, and says where.
Vec2 bringToHint(Player& player, const Tool& tool, std::optional<Vec2> heldAt = std::nullopt);

/// Waits for the reward board and its count, and presses OK.
void acceptReward(Player& player);
/// Presses the skip button and Yes, which opens the reward board.
void skipStage(Player& player);

}  // namespace mira::treatment
