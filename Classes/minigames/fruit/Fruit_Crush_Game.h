// The fruit-cutting game. Fruit and the odd bomb are thrown up from below, and whatever passes under the
// finger is cut: a fruit into halves, and a half into pieces.
#pragma once

#include "minigames/round/TimedRound.h"

namespace mira {

class Fruit_Crush_Game : public Creatable<Fruit_Crush_Game, TimedRound> {
public:
    void Tap_Sound() { TapSound(); }
    void Entry_Sound() {}

private:
    /// One of the two halves of a fruit.
    struct Side;

    void init() override;
    void Start_Vocal() override;

    void startPlay() override { Fruits_Start(); }
    void Fruits_Start();
    void fruitsDroppingEffect();
    void BombDroppingEffect();
    void throwUp(int kind, float spin);

    bool onTouchBegan(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    bool isOnPauseButton(Vec2 finger) const override;
    void startStreak();

    // Everything that can be cut runs its test once a step.
    bool isUnderBlade(const Sprite& thing) const;
    void collectionChecking(Sprite& whole, int kind);
    void collectionChecking1(Sprite& half, int kind, const Side& side);
    void cutFruit(const Sprite& fruit, int kind);
    void cutBomb(const Sprite& bomb);
    void scoreCut(int points);
    void spray(const char* burst, const std::string& picture, Vec2 at);
    /// A part flies off to the left (`direction` -1) or right (1), and drops to `floor`.
    Ref<Sprite> splitOff(const Sprite& from, const std::string& picture, float direction, float dropSeconds,
                         float floor);

    void praise();
    void Bomb_Vocal();
    void Vocal_Reset() { isVoiceBusy_ = false; }
    void Vocal_Reset1() { isPraising_ = false; }

    Ref<Sprite> background_;
    Ref<ParticleSystem> bombBurst_;
    Ref<MotionStreak> streak_;
    /// Where the finger is, while it is down.
    std::optional<Vec2> blade_;
    bool isVoiceBusy_ = false;
    bool isPraising_ = false;
    bool hasWarnedOfBombs_ = false;
};

}  // namespace mira
