// The course that every mini-game takes: a help card, a count-down, 45 seconds of play and the game-over
// board, with the pause popup on the way. A game brings its rules and fills in the play.
#pragma once

#include "minigames/Games.h"
#include "minigames/round/Scoreboard.h"
#include "shell/PressCue.h"

namespace mira {

struct RoundRules {
    const char* name;
    Game game;
    const char* helpCard;
    /// What the narrator says to the help card, and says once more to a child who sits still before it.
    const char* helpLine = "";
    /// From the tap on the help card to the start of play.
    float countDownSeconds = 3.8f;
    bool locksCountDown = true;
    ScoreboardStyle scoreboard;
    const char* pausePicture = "setting_Pause.png";
    Vec2 pauseButton;
    bool pulsesPauseButton = false;
    float pausePopupX = 10;
    /// The back key also stops whatever moves in the game, as the pause button doesn't.
    bool backKeyStopsMoves = true;
};

/// When the points just won or lost float up from the play. They look the same in every game.
struct FloatingPoints {
    float delay;
    bool waitsHidden;

    static constexpr FloatingPoints atOnce() { return {0.25f, false}; }
    static constexpr FloatingPoints after(float delay) { return {delay, true}; }
};

class TimedRound : public Screen {
protected:
    static constexpr int kRoundSeconds = 45;
    /// For a card pair, a wall passed, a jump or a fruit.
    static constexpr int kPoints = 5;
    /// Most games squeeze their layer to this share of its height.
    static constexpr float kSqueeze = 0.8f;

    /// Names the game, adds the scoreboard and the pause button, and listens for touches.
    void setUpRound(const RoundRules& rules, int score = 0);
    /// Returns the card. The first tap takes it away and starts the count-down.
    Ref<Sprite> showHelpCard();

    /// The count-down is over.
    virtual void startPlay() {}
    /// A touch that is meant for neither a popup, the help card nor the pause button.
    virtual bool onPlayTouch(Vec2 /*finger*/) { return true; }
    virtual bool isOnPauseButton(Vec2 finger) const { return pauseButton_->boundingBox().contains(finger); }
    /// Halts what must not go on under the pause popup: by default the clock and all sound.
    virtual void suspendPlay();
    /// The game-over board is about to open; timers and the update have stopped.
    virtual void stopPlay() {}

    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override;
    void pressPauseButton();

    /// One second of the clock.
    void Timer_Method();
    void addSeconds(int seconds);
    void addPoints(int points);
    /// On the round's layer, or on one of its children that scrolls.
    void floatPoints(int points, Vec2 at, const FloatingPoints& style, Node* layer = nullptr);
    void storeBestScore() const;
    /// Opens the game-over board, which pays. Only the first call counts.
    void endRound();

    int score() const { return score_; }
    bool isOver() const { return isOver_; }
    bool hasPopup() const { return childByTag(kOverlayTag) != nullptr; }
    bool isHelpShowing() const { return helpVeil_ != nullptr; }
    Sprite& pauseButton() const { return *pauseButton_; }

private:
    /// The card waits for its Play button.
    void cueHelpCard();
    void dismissHelpCard();
    void View_Start();
    void showCountDown();
    void openPausePopup();
    template <class Popup>
    Ref<Popup> addPopup(Ref<Popup> popup);

    RoundRules rules_{};
    Ref<Scoreboard> scoreboard_;
    Ref<Sprite> pauseButton_;
    Ref<Sprite> helpVeil_;
    Ref<Sprite> playButton_;
    PressCue pressCue_{*this};
    int seconds_ = kRoundSeconds;
    int score_ = 0;
    bool isOver_ = false;
};

}  // namespace mira
