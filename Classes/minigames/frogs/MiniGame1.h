// The leaf-jump game. A tap on a leaf of the next row takes the frog there, and a tap on anything else into
// the water, which ends the round. Beyond the last row waits the far bank.
#pragma once

#include "minigames/frogs/River.h"
#include "minigames/round/TimedRound.h"

namespace mira {

class MiniGame1 : public Creatable<MiniGame1, TimedRound> {
public:
    void EnableKeyBack() { setBackKeyEnabled(true); }
    void DisableKeyBack() { setBackKeyEnabled(false); }
    void Tap_Sound() { audio().playEffect("Tap Button.mp3"); }
    void Entry_Sound() {}

private:
    enum class Frog { Sitting, Jumping, Fallen, Home };

    void init() override;
    void AddWaterEffect();
    void Create_PlayArea();
    void Start_Vocal() override;

    bool onTouchBegan(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    bool onPlayTouch(Vec2 finger) override;
    void update() override;

    void chooseLeaf(const Leaf& leaf, Vec2 finger);
    void jumpOnto(const Leaf& leaf);
    void takeTimeBonus(const Leaf& leaf);
    void addExtratime();
    void setparticle();
    void Playvocal();
    /// In place of the last praise, and with no other for a while.
    void say(const std::string& line);
    void jumpHome();

    void SantaFallInWater(Vec2 splash, Vec2 respawnPoint);
    void setFallParticle() { splash_->reset(); }
    void RegenrateSanta();

    /// One second of a clock that isn't shown. It runs from the first jump, and ends a round whose bonuses
    /// have kept the visible clock from reaching 0.
    void CounterClock();
    void LevelFailed() { endRound(); }
    void LevelCompleted() { endRound(); }
    void game_over() { endRound(); }
    void suspendPlay() override { unschedule(&MiniGame1::Timer_Method); }

    /// Busy while a voice has the word.
    Ref<Sprite> background_;
    Ref<River> river_;
    Ref<Sprite> nearBank_;
    Ref<Sprite> farBank_;
    Ref<Sprite> frog_;
    Ref<ParticleSystem> splash_;
    Ref<ParticleSystem> landingPuff_;
    Frog frogState_ = Frog::Sitting;
    /// Null on the near bank.
    const Leaf* currentLeaf_ = nullptr;
    /// Where the finger last was, on any touch: a frog that falls leaps there.
    Vec2 touchPoint_;
    Vec2 respawnPoint_;
    int hiddenSeconds_ = kRoundSeconds;
    EffectId praise_ = 0;
};

}  // namespace mira
