// The tilt-jump game. The frog hops on the spot; tilting steers it sideways and brings the ice floes down to
// it. Every landing on a floe scores, and the first one in the water ends the round.
#pragma once

#include <deque>

#include "minigames/round/TimedRound.h"

namespace mira {

class JumpingGame : public Creatable<JumpingGame, TimedRound> {
public:
    void Tap_Sound() { TapSound(); }
    void Entry_Sound() {}
    void CloseMinigame() {}

private:
    void init() override;
    /// Its card is the leaf game's with a picture of the tilt on it, and so is the line.
    void Start_Vocal() override;
    void AddWaterEffect();
    void AddIcePlate();
    Vec2 placeOf(const Sprite& plate) const { return plate.position() + river_->position(); }

    void startPlay() override { start_game(); }
    void start_game();
    void OnAcceleration(Acceleration reading) override;
    void update() override;
    void CheckIntersect();
    void fall();
    void Navigation() { endRound(); }

    /// This game's button acts when it is let go.
    bool isOnPauseButton(Vec2 /*finger*/) const override { return false; }
    void onTouchEnded(Vec2 finger) override;
    void onBackKey() override;
    void suspendPlay() override { audio().stopAllEffects(); }
    void stopPlay() override;
    void onDiscard() override { dispatcher().setAccelerometerEnabled(false); }

    Ref<Sprite> background_;
    /// Carries the floes.
    Ref<Node> river_;
    /// Those still in play, lowest first.
    std::deque<Ref<Sprite>> plates_;
    /// Out of play, but perhaps not yet out of sight.
    Ref<Sprite> leavingPlate_;
    Ref<Sprite> frog_;
};

}  // namespace mira
