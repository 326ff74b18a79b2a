#include "minigames/round/Minigame_game_over_screen.h"

#include "menus/Labels.h"
#include "minigames/Games.h"

namespace mira {
namespace {

constexpr int kPointsPerDiamond = 20;
constexpr float kNumberSize = 45;

}  // namespace

void Minigame_game_over_screen::init() {
    const Ref<Layer> board = dropBoard("Minigame_game_over_screen", "Game_Over_panel.png");
    createSprite(board, "Game_Over_diamonds_.png", {330, 256});
    okButton_ = createSprite(board, "Game_Over_ok.png", {383, 124});
    cueOnEnter(*okButton_);
    createSprite(board, "Game_Over_GAME-OVER.png", {390, 886});
    createSprite(board, "Game_Over_SCORE.png", {292, 716});
    createSprite(board, "Game_Over_HIGH-SCORE-.png", {261, 572});
    createSprite(board, "common_reward_02.png", {374, 381});
    scoreLabel_ = addLabel(*board, "0", kNumberSize, {528, 714});
    bestLabel_ = addLabel(*board, "0", kNumberSize, {528, 571});
    diamondsLabel_ = addLabel(*board, "0", kNumberSize, {433, 261});
}

void Minigame_game_over_screen::Score_count(int score) {
    // A score below 0 takes diamonds away, but never more than there are; the board shows what really
    // changed.
    const int before = wallet::diamonds();
    wallet::addDiamonds(score / kPointsPerDiamond);
    const int diamonds = wallet::diamonds() - before;
    scoreLabel_->setText(std::to_string(score));
    bestLabel_->setText(std::to_string(settings().getInt(keys::highScore(Which_mini_game))));
    diamondsLabel_->setText(std::to_string(diamonds));
}

bool Minigame_game_over_screen::onTouchBegan(Vec2 finger) {
    if (!okButton_->boundingBox().contains(finger)) return true;
    TapSound();
    if (areGamesPushed()) {
        scheduleOnce(&Minigame_game_over_screen::navigate_two, 0.2f);
    } else {
        returnToHub();
    }
    return true;
}

void Minigame_game_over_screen::navigate_two() {
    // The back key may have got there first in this very step, and a second pop would take the level away.
    if (!director().isChangePending()) returnToHub();
}

}  // namespace mira
