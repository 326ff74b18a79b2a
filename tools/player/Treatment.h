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
/// The tip of every hint arrow that shows.
std::vector<Vec2> arrowTips(Player& player);
/// Waits for a hint, and gives the arrow's tip or the middle of the ring.
Vec2 hintPoint(Player& player);
/// Takes the tool, unless it is held at `heldAt` already, and puts its working end where the hint points.
/// Leaves the finger down, and says where.
Vec2 bringToHint(Player& player, const Tool& tool, std::optional<Vec2> heldAt = std::nullopt);
/// The step that brings the tool to its hint, lets go, and watches for a moment.
Step use(std::string name, const Tool& tool, double watchSeconds = 0.8);
/// Rubs up and down with the finger, which is down already, for as long as there is more to do, and lifts it.
void rubWhile(Player& player, Vec2 middle, const Player::Condition& isUnfinished);

/// Waits until the reward board is there and input is back.
void awaitReward(Player& player);
/// The same, and presses OK.
void acceptReward(Player& player);
/// Presses the skip button and Yes, which opens the reward board.
void skipStage(Player& player);

}  // namespace mira::treatment
