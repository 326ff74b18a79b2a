#include "minigames/round/Minigame_game_over_screen.h"

#include "menus/Labels.h"
#include "minigames/Games.h"

namespace mira {
namespace {

constexpr int kPointsPerDiamond = 20;
constexpr float kNumberSize = 45;

constexpr const char* kPanel = "Game_Over_panel.png";
constexpr const char* kOk = "Game_Over_ok.png";

/// The words and pictures on the board, which take no taps.
constexpr struct {
    const char* picture;
    Vec2 at;
} kCaptions[] = {{"Game_Over_diamonds_.png", {330, 256}},
                 {"Game_Over_GAME-OVER.png", {390, 886}},
                 {"Game_Over_SCORE.png", {292, 716}},
                 {"Game_Over_HIGH-SCORE-.png", {261, 572}},
                 {"common_reward_02.png", {374, 381}}};

}  // namespace

std::vector<std::string> Minigame_game_over_screen::pictures() {
    std::vector<std::string> pictures = {kVeil, kPanel, kOk};
    for (const auto& caption : kCaptions) pictures.emplace_back(caption.picture);
    return pictures;
}

void Minigame_game_over_screen::init() {
    const Ref<Layer> board = dropBoard("Minigame_game_over_screen", kPanel);
    for (const auto& [picture, at] : kCaptions) createSprite(board, picture, at);
    okButton_ = createSprite(board, kOk, {383, 124});
    cueOnEnter(*okButton_);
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
