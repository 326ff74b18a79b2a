// Stage 2 of the hand level: a neat cut, and two tongs that hold it open.
#include "levels/hand/phase2_Handview.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

using namespace hand;

namespace {

constexpr Vec2 kTongFromFinger{100, 0};
/// The first tong reaches up to the cut from below its handles, where the finger holds it.
constexpr Vec2 kFirstTongFromFinger{-55, 220};
constexpr Vec2 kTongReach{125, 0};

void liftAway(const ToolPanel& panel, Tool tool, float delay, float y, Line line = {}) {
    panel.icon(tool)->runAction(sequence(wait(delay), show()));
    slideAway(panel.icon(tool), delay, y);
    slideAway(panel.tray(tool), delay, y, line);
}

}  // namespace

// The cutter

void phase2_Handview::takeCutter() {
    pointAtFinger(kBurnY);
    audio().playEffect("Make a cut caefuly.mp3");
}

void phase2_Handview::dragCutter(Vec2 finger) {
    if (!carry(cutterUse_, finger + Vec2{-150, 0}, cutterTip_, {-140, 10}, cutTarget_)) return;
    settleTool(Task::Cut);
    const Vec2 half = cutterUse_->contentSize().centre();
    cutterUse_->setPosition(cutLine_->position() + Vec2{half.x, -half.y});
    showStroke(cutLine_->position() + Vec2{-7, 0}, kFingerTilt);
}

void phase2_Handview::pointDownTheCut() {
    // Over the blade, which lies at the finger's end of the cutter.
    constexpr float kBladeShare = 0.2f;
    constexpr float kAboveBlade = 30;
    const Rect cutter = cutterUse_->boundingBox();
    hints().ShowArrowHint({cutter.x + kBladeShare * cutter.width, cutter.top() + kAboveBlade}, 0, 0,
                          Bounce::Down);
}

void phase2_Handview::startCut(Vec2 finger) {
    isCutting_ = cutterUse_->boundingBox().contains(finger);
    lastTouch_ = finger;
}

void phase2_Handview::drawCut(Vec2 finger) {
    if (!isCutting_ || finger.y >= lastTouch_.y) return;
    lastTouch_ = finger;
    soundGate_->play("Cut.mp3", 0.39f);
    girl_->suffer("Cry", "Girl_Pain_2.mp3");

    // A cut that is taken up again higher on the handle keeps the length it has.
    const float length = cutLine_->contentSize().height;
    const float share = std::clamp((cutLine_->y() - finger.y) / length, cutLine_->scale(), 1.0f);
    cutLine_->setScale(share);
    cutterUse_->setY(cutLine_->y() - share * length);
    logDebug("value of scale is=%0.2f", share);
    if (share == 1) finishCut();
}

void phase2_Handview::pauseCut() {
    isCutting_ = false;
    girl_->react("Idle_Sad", true);
}

void phase2_Handview::finishCut() {
    finishTool(Tool::Cutter, 1.3f);
    isCutting_ = false;
    girl_->voice().stop();
    girl_->toRest();
    celebrate(cutLine_->position(), 1);
    praiseAfter(1);

    tool_entry_exit_vocal();
    cutterUse_->runAction(
        sequence(wait(1), moveTo(kSlideSeconds, panel_.icon(Tool::Cutter)->position()), hide()));
    liftAway(panel_, Tool::Cutter, 2, kLiftedY);
    panel_.bringIn(Tool::Tong, 2, {"USe the tong.mp3", 1.33f});
    offer(Tool::Tong);
}

// The tongs

void phase2_Handview::dragTong(Vec2 finger) {
    if (!carry(tongUse_, finger + kFirstTongFromFinger, tongTip_, kTongReach, tongTarget_)) return;
    finishTool(Tool::Tong, 0.5f);
    tongUse_->setPosition({280, 518});
    celebrate({375, 516}, 0.2f);

    tool_entry_exit_vocal();
    pauseInput(1);
    liftAway(panel_, Tool::Tong, 0.5f, kLiftedY, {"Put another tong.mp3", 1.41f});
    panel_.bringIn(Tool::SecondTong, 0.5f);
    offer(Tool::SecondTong);
}

void phase2_Handview::dragSecondTong(Vec2 finger) {
    if (!carry(secondTongUse_, finger + kTongFromFinger, tongTip_, -kTongReach, tongTarget_)) return;
    settleTool();
    lastToolDone_ = Tool::SecondTong;
    secondTongUse_->setPosition({577, 522});
    girl_->react("Pimple_remover_Tool", true);
    girl_->voice().say("Girl_Pimple_remover_Tool.mp3");
    audio().playEffect("Widen the gap.mp3");
    praiseAfter(1);
    cutLine_->runAction(sequence(
        animate({"phase2_plucker_injury_1.png", "phase2_plucker_injury_2.png", "phase2_plucker_injury_3.png"},
                1.2f),
        call(this, &phase2_Handview::CallReward), call(this, &phase2_Handview::plucker_tool_complete)));
}

// Behind the reward board, which sees to the input lock, the table is laid for stage 3.
void phase2_Handview::plucker_tool_complete() {
    finishTool(Tool::SecondTong, 0.8f);
    celebrate(cutLine_->position(), 0.5f);
    tongUse_->setVisible(false);
    secondTongUse_->setVisible(false);

    tool_entry_exit_vocal();
    liftAway(panel_, Tool::SecondTong, 0.5f, kLiftedY + kRaised.y);
    panel_.bringIn(Tool::Tweezer, 0.5f, {}, kIconSpot + kRaised, kTraySpot + kRaised);
    panel_action(panel_.icon(Tool::Tweezer));
    showBone();
}

}  // namespace mira
