/*
 * Turns a game number into a scene and chooses how to show it. With which_level at 0 the hub and
 * the games replace one another; otherwise a game is pushed and popped above the waiting scene.
 * Entering, restarting and leaving all ask areGamesPushed(), so which_level must not change while
 * a game is open.
 */
#include "minigames/Games.h"

#include "minigames/Minigame_levelScreen.h"
#include "minigames/cards/Memory_Playarea.h"
#include "minigames/frogs/JumpingGame.h"
#include "minigames/frogs/MiniGame1.h"
#include "minigames/fruit/Fruit_Crush_Game.h"
#include "minigames/plane/FlappyFruit_Level3.h"

namespace mira {
namespace {

constexpr float kHubFade = 0.2f;
constexpr float kRestartFade = 0.5f;

Ref<Scene> sceneOf(int game) {
    switch (game) {
        case kCardGame: return Memory_Playarea::createScene();
        case kPlaneGame: return FlappyFruit_Level3::createScene();
        case kFrogGame: return MiniGame1::createScene();
        case kFruitGame: return Fruit_Crush_Game::createScene();
        default: return nullptr;
    }
}

}  // namespace

bool areGamesPushed() { return which_level != 0; }

void openGame(int game) {
    const Ref<Scene> scene = sceneOf(game);
    if (!scene) return;
    if (areGamesPushed()) return director().pushScene(scene);
    director().replaceScene(fadeThroughBlack(kHubFade, scene));
}

void restartGame(int game) {
    // Must come before the new scene is made, so that the card game starts from the reset values.
    if (game == kCardGame) forgetCardProgress();
    if (!areGamesPushed()) {
        if (const Ref<Scene> scene = sceneOf(game))
            director().replaceScene(fadeThroughBlack(kRestartFade, scene));
        return;
    }
    // The old game goes before the new one is pushed, so the stack stays one game deep however
    // often the player restarts.
    director().popScene();
    // The tilting frog has no tile on the hub: this is the only way to it.
    if (game == kFrogGame) return director().pushScene(JumpingGame::createScene());
    openGame(game);
}

void returnToHub() {
    if (areGamesPushed()) return director().popScene();
    director().replaceScene(fadeThroughBlack(kHubFade, Minigame_levelScreen::createScene()));
}

void forgetCardProgress() {
    MemoryLevel = 1;
    memory_score = 0;
}

}  // namespace mira
