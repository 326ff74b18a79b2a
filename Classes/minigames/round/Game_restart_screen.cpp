/*
 * Builds a board with two buttons on the shared popup base and sends a tap on either to a restart
 * or back to the hub; other taps change nothing.
 */
#include "minigames/round/Game_restart_screen.h"

#include "minigames/Games.h"

namespace mira {
namespace {

constexpr const char* kPanel = "Restart_panel.png";
constexpr const char* kRestart = "Restart_RESTART.png";
constexpr const char* kExit = "Restart_EXIT.png";

}  // namespace

// Has to name whatever init() draws, including the veil, which dropBoard() adds.
std::vector<std::string> Game_restart_screen::pictures() { return {kVeil, kPanel, kRestart, kExit}; }

void Game_restart_screen::init() {
    const Ref<Layer> board = dropBoard("Game_restart_screen", kPanel);
    restartButton_ = createSprite(board, kRestart, {380, 652});
    exitButton_ = createSprite(board, kExit, {380, 395});
    // There is no going on with the round, but it can be played again.
    cueOnEnter(*restartButton_);
}

bool Game_restart_screen::onTouchBegan(Vec2 finger) {
    if (restartButton_->boundingBox().contains(finger)) {
        TapSound();
        ScaleInOutEffectOnce(restartButton_);
        // setUpRound() stored this number, so it is the paused game that starts again.
        restartGame(Which_mini_game);
    } else if (exitButton_->boundingBox().contains(finger)) {
        TapSound();
        returnToHub();
    }
    return true;
}

}  // namespace mira
