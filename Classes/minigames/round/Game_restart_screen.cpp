#include "minigames/round/Game_restart_screen.h"

#include "minigames/Games.h"

namespace mira {

void Game_restart_screen::init() {
    const Ref<Layer> board = dropBoard("Game_restart_screen", "Restart_panel.png");
    restartButton_ = createSprite(board, "Restart_RESTART.png", {380, 652});
    exitButton_ = createSprite(board, "Restart_EXIT.png", {380, 395});
    // There is no going on with the round, but it can be played again.
    cueOnEnter(*restartButton_);
}

bool Game_restart_screen::onTouchBegan(Vec2 finger) {
    if (restartButton_->boundingBox().contains(finger)) {
        TapSound();
        ScaleInOutEffectOnce(restartButton_);
        restartGame(Which_mini_game);
    } else if (exitButton_->boundingBox().contains(finger)) {
        TapSound();
        returnToHub();
    }
    return true;
}

}  // namespace mira
