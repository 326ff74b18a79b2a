// Level 4: eight steps in two phases clear Mira's skin. This is the scene, which leads from step to step and
// pays the rewards; what each tool does is in steps/.
#pragma once

#include "levels/pimple/Patient.h"
#include "levels/pimple/PimpleBoards.h"
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

class PimpleStep;

/// The narrator's instructions.
enum class Cue {
    None,
    Glasses,
    OpenLid,
    DipSwab,
    ApplyAlcohol,
    Laser,
    Remover,
    CleaningSwab,
    Ointment,
    Scanner,
    PickMask,
    Rub
};

class PimpleView : public Creatable<PimpleView, TreatmentScreen> {
public:
    void init() override;

    // For the steps.

    using TreatmentScreen::hints;
    using TreatmentScreen::remindOfStep;
    using TreatmentScreen::stepDone;
    /// The narrator's words for the cue.
    static const char* lineOf(Cue cue);
    Patient& patient() const { return *patient_; }
    void burstAt(Vec2 point, float delay) { bursts().ResetParticle(false, point, delay); }

    /// Locks only this layer's touches: the bar and the back key stay live.
    void Touch_Method(float seconds) override;
    void EnableKeyBack() { setBackKeyEnabled(true); }
    void DisableKeyBack() { setBackKeyEnabled(false); }

    void Tap_Sound() override { TreatmentScreen::Tap_Sound(); }
    void Tap_ButtonSound() { TapButtonSound(); }
    /// Breaks off the narrator's last line.
    void say(const std::string& line);
    void cue(Cue cue, float delay);

    /// Counts the tool for the reward, and ticks it on the notice board after the delay.
    void finishTool(BoardEntry tool, float delay = 0.3f);
    /// The step in play slides out, and the next one in.
    void ToolExit();

private:
    void Create_PlayArea();
    void changeStep(size_t index);
    void ToolEntry();
    void NoticeBoardAction();

    void Start_Vocal() override;
    void Entry_Sound() { say(lineOf(Cue::Glasses)); }
    void PlayVocal();

    bool onTouchBegan(Vec2 finger) override;
    void onPlayTouch(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;

    Reward reward(bool isSkipped) override;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void onRewardClosed(int coins, Pressed pressed) override;
    void beginSoothing();
    void sayGoodbye();
    void GotoLevel();

    Ref<Patient> patient_;
    /// A child of this layer.
    PimpleStep* step_ = nullptr;
    size_t stepIndex_ = 0;
    Phase phase_ = Phase::Cleaning;
    BoardEntry finishedTool_ = BoardEntry::None;
    /// All that the open board will count up to.
    int coinsOnOffer_ = 0;
    /// The finger that is down belongs to the step, and not to a popup or a button.
    bool isPlayTouch_ = false;
    Voice narrator_;
    Cue cue_ = Cue::None;
};

}  // namespace mira
