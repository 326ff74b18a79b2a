// The way through level 5, the party makeup, and the moves that it is made of.
#pragma once

#include "player/Player.h"

namespace mira {

Walkthrough makeupWalkthrough();

namespace makeup {

/// In the order in which the table offers them.
enum Kind { kLenses, kLiner, kShadow, kLashes, kBlush, kLipstick };

/// One step along the table.
void nextProduct(Player& player);
void previousProduct(Player& player);
/// Taps the product, which opens or closes the strip of its shades.
void tapProduct(Player& player, Kind kind);
/// Taps a thumbnail of the open strip, turning the page if need be.
void pickShade(Player& player, Kind kind, int shade);
/// Takes the tool, which for lipstick is that of the shade (0 to 7), and leaves the finger down on it.
void takeTool(Player& player, Kind kind, int shade = 0);
/// Where the finger has to be for the tip of the tool to lie on a point of the window.
Vec2 fingerFor(Kind kind, Vec2 tip);
/// With the tool in hand: colours in the whole feature and lets go.
void colourIn(Player& player, Kind kind);
/// Takes the tool, colours in the whole feature and lets go.
void paint(Player& player, Kind kind, int shade = 0);
/// All that it takes to put on the product that the table offers.
void putOn(Player& player, Kind kind, int shade);

}  // namespace makeup
}  // namespace mira
