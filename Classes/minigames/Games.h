// The list of mini-games, and the ways into and out of them. From the map, hub and games replace one another;
// from inside a level a game is pushed over the level, which waits underneath.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

/// The values of Which_mini_game and minigamenumber. The two frog games share one, and so their best score.
enum Game : int { kNoGame, kCardGame, kPlaneGame, kFrogGame, kFruitGame };

/// These do nothing for a number that is no game's.
void openGame(int game);
void restartGame(int game);

void returnToHub();
bool areGamesPushed();

/// The next card game starts on the first board, without points.
void forgetCardProgress();

}  // namespace mira
