// The matching-cards game. Each scene is one board with a clock of its own; clearing it brings a larger one,
// and the score goes along in memory_score.
#pragma once

#include "minigames/cards/Card.h"
#include "minigames/round/TimedRound.h"

namespace mira {

class Memory_Playarea : public Creatable<Memory_Playarea, TimedRound> {
public:
    void TouchOn() { Touch_Enable(); }
    void TouchOff() { Touch_Disable(); }

    // The cards make their own pictures, and no board has any decoration to start or stop.
    void CreateAllImageObject() {}
    void StopCardSound() {}
    void show_BirthdayParticle() {}
    void stop_Bday_Particle() {}

private:
    void init() override;
    void RandomNumberGenerator();
    void StartingVocal();
    void startKeyBack() { EnabledKeyBack(); }

    void startPlay() override { DistributeCard(); }
    void DistributeCard();
    void StartGame();

    bool onPlayTouch(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void turnUp(Card& card);
    void Check_isCard_Match();
    void keepPair(Card& first, Card& second);
    void turnPairBack(Card& first, Card& second);
    void ToolDoneParticleFn(Vec2 position);
    void say(const std::string& line);

    void finishBoard();
    void Replace_Scene();
    void suspendPlay() override;
    void stopPlay() override;
    void onDiscard() override { audio().stopEffect(dealSound_); }

    std::vector<Card> cards_;
    /// The cards that are face up without a partner yet: none, one or two.
    std::vector<Card*> turned_;
    size_t matched_ = 0;
    /// Gives a touch some width, so that one just beside a card still turns it.
    Ref<Sprite> fingertip_;
    EffectId dealSound_ = 0;
    EffectId voice_ = 0;
};

}  // namespace mira
