#include "minigames/round/TimedRound.h"

#include "menus/Labels.h"
#include "minigames/round/Game_restart_screen.h"
#include "minigames/round/Minigame_game_over_screen.h"

namespace mira {
namespace {

constexpr int kScoreboardZ = 10;
constexpr int kPauseButtonZ = 50;
constexpr int kHelpZ = 99;
constexpr int kPopupZ = 101;
constexpr int kPointsZ = 201;
constexpr int kCountDownZ = 10000;

/// Long enough for the pause board to land, so that a hasty second tap chooses nothing.
constexpr float kPauseLockSeconds = 3;

/// One number of the count-down swells to `size`, and bursts to twice that.
ActionRef swell(float size) {
    return sequence(scaleTo(0.4f, size), wait(0.02f), easeExponentialOut(scaleTo(0.3f, 2 * size)),
                    wait(0.01f));
}

ActionRef nextCount(const char* picture, float size) {
    return sequence(scaleTo(0, 0.5f), ImageChangeAction::create(picture), swell(size));
}

}  // namespace

void TimedRound::setUpRound(const RoundRules& rules, int score) {
    // Every round ends on the game-over board; only a pause shows the pause board.
    decodeAhead(this, Minigame_game_over_screen::pictures());
    decodeAhead(this, Game_restart_screen::pictures(), Showing::Maybe);
    rules_ = rules;
    score_ = score;
    Which_mini_game = rules.game;
    sendScreenName(rules.name);
    scoreboard_ = addChild(make<Scoreboard>(rules.scoreboard, seconds_, score_), kScoreboardZ);
    pauseButton_ = createSprite(this, rules.pausePicture, rules.pauseButton, kPauseButtonZ);
    EnableTouch();
}

Ref<Sprite> TimedRound::showHelpCard() {
    // Where the card is drawn with a place for it, below its picture.
    constexpr Vec2 kPlayFromCentre{0, -352};
    helpVeil_ = createSprite(this, "blackpart.png", kWindowCentre, kHelpZ);
    const Ref<Sprite> card = createSprite(helpVeil_, rules_.helpCard, helpVeil_->contentSize().centre());
    playButton_ = createSprite(card, "Help_Play.png", card->contentSize().centre() + kPlayFromCentre, 1);
    // Once the round is on stage.
    scheduleOnce(&TimedRound::cueHelpCard, 0);
    return card;
}

void TimedRound::cueHelpCard() {
    if (isHelpShowing()) pressCue_.offer(*playButton_, rules_.helpLine);
}

bool TimedRound::onTouchBegan(Vec2 finger) {
    if (hasPopup()) return true;
    if (isHelpShowing()) {
        dismissHelpCard();
    } else if (isOnPauseButton(finger)) {
        pressPauseButton();
    } else {
        return onPlayTouch(finger);
    }
    return true;
}

void TimedRound::onBackKey() {
    if (hasPopup()) return returnToHub();
    if (rules_.backKeyStopsMoves) stopAllActions();
    suspendPlay();
    openPausePopup();
}

// The start

void TimedRound::dismissHelpCard() {
    pressCue_.withdraw();
    TapSound();
    std::exchange(helpVeil_, nullptr)->removeFromParent();
    View_Start();
}

void TimedRound::View_Start() {
    runAction(sequence(wait(0.3f), SoundAction::create("GO.mp3", 3.3f), wait(0.3f),
                       SoundAction::create("Saw your cooking skills.mp3", 1.98f)));
    showCountDown();
    if (rules_.locksCountDown) Touch_Method(rules_.countDownSeconds);
    schedule(&TimedRound::Timer_Method, 1, kRoundSeconds, rules_.countDownSeconds);
    scheduleOnce(&TimedRound::startPlay, rules_.countDownSeconds);
}

void TimedRound::showCountDown() {
    // Keeps the numbers round in the games whose layer isn't squeezed.
    const Ref<Layer> stage = addChild(make<Layer>(), kCountDownZ);
    stage->setScaleY(kSqueeze / scaleY());
    const Ref<Sprite> count = createSprite(stage, "StartScreen_1.png", kWindowCentre);
    count->setScale(0);
    count->runAction(sequence(wait(0.3f), swell(1), nextCount("StartScreen_2.png", 1),
                              nextCount("StartScreen_3.png", 1), nextCount("StartScreen_4.png", 0.75f),
                              removeSelf()));
}

// Time and points

void TimedRound::Timer_Method() {
    addSeconds(-1);
    if (seconds_ == 0) endRound();
}

void TimedRound::addSeconds(int seconds) {
    seconds_ += seconds;
    scoreboard_->showTime(seconds_);
}

void TimedRound::addPoints(int points) {
    score_ += points;
    scoreboard_->showScore(score_);
}

void TimedRound::floatPoints(int points, Vec2 at, const FloatingPoints& style, Node* layer) {
    // Gold in a thick dark rim, which reads on sky, water, leaves and kitchen alike.
    constexpr Color kPointsColour = Color::hex(0xffd84d);
    constexpr Color kPointsRim = Color::hex(0x5b2a86);
    const Ref<Label> label =
        addLabel(layer ? *layer : *this, formatText("%+d", points), 70, at, kPointsColour, kPointsZ);
    label->setOutline(kPointsRim, 6);
    label->setShadow(Color::hex(0x3a1a5a), {0, -4});
    label->setVisible(!style.waitsHidden);
    label->runAction(
        sequence(wait(style.delay), show(), spawn(moveBy(0.5f, {0, 200}), fadeOut(0.5f)), removeSelf()));
}

void TimedRound::storeBestScore() const {
    const std::string key = keys::highScore(rules_.game);
    if (score_ > settings().getInt(key)) settings().store(key, score_);
}

// Pausing and ending

void TimedRound::suspendPlay() {
    audio().stopAllEffects();
    unschedule(&TimedRound::Timer_Method);
}

void TimedRound::pressPauseButton() {
    suspendPlay();
    TapSound();
    if (rules_.pulsesPauseButton) ScaleInOutEffectOnce(pauseButton_);
    openPausePopup();
}

void TimedRound::openPausePopup() {
    addPopup(Game_restart_screen::create())->setX(rules_.pausePopupX);
    Touch_Method(kPauseLockSeconds);
}

template <class Popup>
Ref<Popup> TimedRound::addPopup(Ref<Popup> popup) {
    // The boards are drawn for a squeezed layer, and would stand tall in a game that isn't squeezed.
    popup->setScaleY(kSqueeze / scaleY());
    return addChild(std::move(popup), kPopupZ, kOverlayTag);
}

void TimedRound::endRound() {
    if (std::exchange(isOver_, true)) return;
    unscheduleAll();
    stopPlay();
    // The timer that would have brought the input back may be among those just cancelled.
    Touch_Enable();
    // The frogs' rounds can end during a pause, whose buttons must not answer from behind the board.
    removeChildByTag(kOverlayTag);

    storeBestScore();
    addPopup(Minigame_game_over_screen::create())->Score_count(score_);
}

}  // namespace mira
