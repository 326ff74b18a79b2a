// One well-played round of each mini-game, from the hub until the hub is back. The hub may be a scene or lie
// over a level. Every round's steps end with kSeeResult and kTakeDiamonds.
#pragma once

#include "player/Player.h"

namespace mira {

/// Clears a board of every size, and lets the next one's clock run out.
Walkthrough cardsWalkthrough();
/// Taps twice a second, without looking.
Walkthrough planeWalkthrough();
/// Usually reaches the far bank, but a leaf may start to shrink just as the frog lands.
Walkthrough leafFrogWalkthrough();
Walkthrough fruitWalkthrough();
/// Only from a hub over a level, where restarting the leaf game leads to it.
Walkthrough tiltFrogWalkthrough();

namespace minigames {

constexpr const char* kReadHelp = "read the help card";
constexpr const char* kPlay = "play";
constexpr const char* kSeeResult = "see the result";
constexpr const char* kTakeDiamonds = "take the diamonds";

bool isRoundOver(Player& player);
bool isHubShowing(Player& player);
/// The middles of the cards that lie face down.
std::vector<Vec2> cardsFaceDown(Player& player);
/// Waits for the deal, and finds all pairs.
void clearBoard(Player& player);
/// Takes the leaf frog to a green leaf of the next row, if one is at full size, or to the far bank.
void hopOn(Player& player);

}  // namespace minigames
}  // namespace mira
