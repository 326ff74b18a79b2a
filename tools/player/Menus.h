// The ways through the menus that every play-through needs.
#pragma once

#include "player/Player.h"

namespace mira::menus {

/// Gives a new player the progress of an earlier day. Call it before goToMap().
void startWith(Player& player, int highestLevel, int coins = 0, int diamonds = 20);

/// Until the map is up and takes taps, as after a level.
void awaitMap(Player& player);
/// From the launch or the title screen.
void goToMap(Player& player);

// These start on the map.

/// Taps the offer and sits out the celebration. Fails if the balances fall short.
void buyNextLevel(Player& player);
void openStory(Player& player, int level);
/// Skips the story, and returns once the level has the stage to itself.
void enterLevel(Player& player, int level);
void enterHub(Player& player);

// These work wherever the bar shows.

void openExchange(Player& player);
/// Offer 1, 2 or 3 of the open exchange: 20, 100 or 200 diamonds.
void tapOffer(Player& player, int offer);
/// Opens the exchange and books an offer. Fails if the diamonds fall short.
void exchangeDiamonds(Player& player, int offer);
void tapDiamondPlus(Player& player);
/// From a level to the map, by the home button and its Yes.
void leaveLevel(Player& player);

/// A new player's shortest way from the launch into any level.
void startLevel(Player& player, int level);

}  // namespace mira::menus
