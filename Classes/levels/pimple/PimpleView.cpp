/*
 * Runs the pimple level as a scene: it builds one step at a time, hands it the play touches and
 * moves on when the step calls ToolExit(). Finished tools are reported through finishTool(), whose
 * last value drives both the tick on the notice board and the coins of the reward. Accepting the
 * first reward switches to the second phase and its first step; accepting the second says goodbye
 * and leaves for the level screen. Speech, steps and ticks go through scheduleOnce(), and the
 * delayed calls read the members as they are when they fire.
 */
#include "levels/pimple/PimpleView.h"

#include "levels/pimple/steps/AlcoholStep.h"
#include "levels/pimple/steps/CleaningStep.h"
#include "levels/pimple/steps/GlassesStep.h"
#include "levels/pimple/steps/LaserStep.h"
#include "levels/pimple/steps/MaskStep.h"
#include "levels/pimple/steps/OintmentStep.h"
#include "levels/pimple/steps/RemoverStep.h"
#include "levels/pimple/steps/ScannerStep.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"

namespace mira {
namespace {

// Steps come last so that their tools are drawn over the patient and the table; the hints and
// boards in kLayout lie higher still, from 50 up.
enum ZOrder { kChairZ = 1, kPatientZ, kTableZ, kStepZ };

constexpr TreatmentLayout kLayout{
    .hintZ = 50, .burstZ = 102, .noticeBurstZ = 102, .barZ = 102, .noticeZ = 101, .popupZ = 103};

// Gives every step class the same function signature, so that the builders fit in one array and
// can be picked by index.
template <class Kind>
Ref<PimpleStep> makeStep(PimpleView& level) {
    return make<Kind>(level);
}

/// A step is built when its turn comes, so that the level opens without loading every tool first.
constexpr std::array kSteps{makeStep<GlassesStep>, makeStep<AlcoholStep>,  makeStep<LaserStep>,
                            makeStep<RemoverStep>, makeStep<CleaningStep>, makeStep<OintmentStep>,
                            makeStep<ScannerStep>, makeStep<MaskStep>};
// Index of OintmentStep in kSteps, counted from 0. It has to move with any step added or taken out
// before it.
constexpr size_t kFirstSoothingStep = 5;

}  // namespace

void PimpleView::init() {
    // Tools as they are held.
    decodeAhead(this, {"PV_moveing_laser.png", "PV_OpenTube.png", "pV_UseScanner.png"});
    announce("PimpleView");
    which_level = 1;  // From here on it only says that some level is running.
    setScaleY(0.85f);
    createFrame(kLayout);
    Create_PlayArea();
    createPopups();
    noticeBoard().list(noticeCards(phase_));

    scheduleOnce(&PimpleView::Start_Vocal, 1);
    scheduleOnce(&PimpleView::EnableKeyBack, 1);
    Touch_Method(1);
}

void PimpleView::Create_PlayArea() {
    createBackground(this, "Common_Background.png")->setScaleY(1.3f);
    createSprite(this, "PV_chair.png", {375, 454}, kChairZ);
    // patient() dereferences patient_, so she has to be here before a step asks for her.
    patient_ = addChild(make<Patient>(), kPatientZ);
    createSprite(this, "PV_Table.png", {384, 121 - 2 * I5_Height}, kTableZ);
    ToolEntry();
}

// From step to step

void PimpleView::ToolEntry() {
    step_ = addChild(kSteps[stepIndex_](*this), kStepZ);
    step_->enter();
}

// The last step has no successor in kSteps and the index is not checked, so that step has to end
// through the reward instead.
void PimpleView::ToolExit() { changeStep(stepIndex_ + 1); }

// Takes any index, because a skipped phase jumps ahead from whichever step is in play.
void PimpleView::changeStep(size_t index) {
    step_->leave();
    hints().HideArrowHint();
    ShowUI();
    stepIndex_ = index;
    // The next step is built from the scheduler and not inside the call of the step that is
    // leaving. Until then step_ still points to the old one.
    scheduleOnce(&PimpleView::ToolEntry, 0);
}

void PimpleView::finishTool(BoardEntry tool, float delay) {
    // Set at once, so a reward opened before the delayed tick already counts this tool.
    finishedTool_ = tool;
    scheduleOnce(&PimpleView::NoticeBoardAction, delay);
}

// Turns a count into a row. Laser is entry 3 and its phase starts at entry 1, so 3 tools are
// finished and row 2 is ticked; Scanner is 7 in a phase that starts at 6, which gives row 1.
void PimpleView::NoticeBoardAction() { tickNotice(finishedInPhase(phase_, finishedTool_) - 1, 0.2f); }

// The narrator

const char* PimpleView::lineOf(Cue cue) {
    // The names go to say() as they stand, so their spelling has to match the sound files.
    switch (cue) {
        case Cue::Glasses: return "Remove the broken specs.mp3";
        case Cue::OpenLid: return "Open the lid.mp3";
        case Cue::DipSwab: return "Deep the swab into alchohol.mp3";
        case Cue::ApplyAlcohol: return "Apply it on the pimples.mp3";
        case Cue::Laser: return "Use the laser to remove the mask.mp3";
        case Cue::Remover: return "Remove the pimples.mp3";
        case Cue::CleaningSwab: return "Clean it with the swab.mp3";
        case Cue::Ointment: return "Apply the oinment.mp3";
        case Cue::Scanner: return "Lets give her a face treatment.mp3";
        case Cue::PickMask: return "Pick a face mask.mp3";
        case Cue::Rub: return "Rub it properly.mp3";
        case Cue::None: break;
    }
    return "";
}

void PimpleView::Start_Vocal() {
    say("Lets make her look better.mp3");
    // say() breaks off the line before it, so the first instruction waits 1.69 s for the greeting.
    scheduleOnce(&PimpleView::Entry_Sound, 1.69f);
}

void PimpleView::say(const std::string& line) { narrator_.say(line); }

void PimpleView::cue(Cue cue, float delay) {
    // There is one slot: a second cue before the delay is over replaces the line that will be
    // spoken.
    cue_ = cue;
    scheduleOnce(&PimpleView::PlayVocal, delay);
}

void PimpleView::PlayVocal() { say(lineOf(cue_)); }

// Input

void PimpleView::Touch_Method(float seconds) {
    DisableTouch();
    // Drops the end of an earlier lock, which would otherwise cut this one short. The latest call
    // decides, even when its time is the shorter.
    unschedule(&PimpleView::EnableTouch);
    scheduleOnce(&PimpleView::EnableTouch, seconds);
}

bool PimpleView::onTouchBegan(Vec2 finger) {
    // The last finger may have left while nobody was listening.
    if (std::exchange(isPlayTouch_, false)) step_->release();
    return TreatmentScreen::onTouchBegan(finger);
}

void PimpleView::onPlayTouch(Vec2 finger) {
    isPlayTouch_ = step_->isInPlay();
    if (isPlayTouch_) step_->press(finger);
}

void PimpleView::onTouchMoved(Vec2 finger) {
    // A drag is checked again on each move, since the step may have left play or an overlay may
    // have opened under a finger that is still down.
    if (isPlayTouch_ && step_->isInPlay() && !bar().hasOverlay()) step_->drag(finger);
}

void PimpleView::onTouchEnded(Vec2 finger) {
    logTouch(finger);
    // The flag is cleared before release(), so one touch is released once; a finger that began on
    // a popup or a button stops here.
    if (!std::exchange(isPlayTouch_, false)) return;
    ShowUI();
    step_->release();
}

// Rewards

Reward PimpleView::reward(bool isSkipped) {
    // The board has its own button; the step in play is asked for again if the board is closed.
    stepDone();
    // finishedTool_ is carried over into the second phase. With CleaningSwab, entry 5, against a
    // start at 6, the count is 5 - 6 + 1 = 0, so nothing is paid twice.
    Reward offer = phaseReward(phase_, finishedTool_, isSkipped);
    coinsOnOffer_ = 0;
    for (const int row : offer.finished) coinsOnOffer_ += offer.rows[row].coins;
    return offer;
}

void PimpleView::onRewardAccepted(int /*coins*/, Pressed /*pressed*/) {
    // Not the board's count, which the back key may have cut short.
    bar().update_coin(coinsOnOffer_);
    if (phase_ == Phase::Cleaning) return beginSoothing();
    sayGoodbye();
}

void PimpleView::onRewardClosed(int /*coins*/, Pressed /*pressed*/) {
    Touch_Method(kLayout.closeLock);
    step_->offer();
}

void PimpleView::beginSoothing() {
    // Has to come before noticeCards(), which picks its cards by the phase.
    phase_ = Phase::Soothing;
    noticeBoard().list(noticeCards(phase_));
    patient_->prepareForOintment();
    changeStep(kFirstSoothingStep);
    Touch_Method(PimpleStep::kToolLockSeconds);
}

void PimpleView::sayGoodbye() {
    step_->leave();
    say("She looks pretty thank you so much for your help.mp3");
    bursts().ResetParticle(true, {}, 1);
    // The lock outlasts the 3.27 s until the scene changes, so no touch reaches the step that has
    // left.
    Touch_Method(3.5f);
    scheduleOnce(&PimpleView::GotoLevel, 3.27f);
}

void PimpleView::GotoLevel() { travelTo(LevelScreen::createScene()); }

}  // namespace mira
