// Stage 3 of the hand level: under the x-ray the bone is set with the tweezer and glued.
#include "levels/hand/phase2_Handview.h"

namespace mira {

using namespace hand;

namespace {

/// Where the arrow asks for each tap, following the handle as it swings round.
constexpr Vec2 kTapHints[] = {{282, 469}, {302, 460}, {315, 455}};

}  // namespace

// Called when the second tong is done, behind the reward board, and again when the stage starts,
// which also covers a skipped stage 2. Once the window is up, a further call leaves it as it is.
void phase2_Handview::showBone() {
    if (xrayScreen_->isVisible()) return;
    // The same sprite showed the x-ray in stage 1, so its depth, picture and opacity are all set
    // anew.
    xrayScreen_->setZOrder(kBoneWindowZ);
    xrayScreen_->setImage("phase2_tool_6_hand_1.png");
    xrayScreen_->setOpacity(0);
    xrayScreen_->runAction(sequence(wait(0.8f), show(), fadeIn(0.5f)));
}

// The tweezer

void phase2_Handview::takeTweezer() {
    audio().playEffect("USe the twizzer to fix the bone.mp3");
    ringBone();
}

void phase2_Handview::dragTweezer(Vec2 finger) {
    if (!carry(tweezerUse_, finger + Vec2{35, 81}, tweezerTip_, {40, 81}, fingerSpot_)) return;
    settleTool(Task::SetBone);
    // Moves the pivot close to the upper right corner, which is then put at the finger, so that
    // each tap swings the handle about that point.
    tweezerUse_->setAnchor({0.9f, 0.9f});
    tweezerUse_->setPosition({423, 537});
    pointAtTweezer(0.2f);
}

void phase2_Handview::pointAtTweezer(float delay) {
    // The count is 0 to 2 here, because the third tap finishes the bone before another arrow is
    // asked for.
    hints().ShowArrowHint(kTapHints[tweezerTaps_], 0, delay, Bounce::Down);
}

void phase2_Handview::tapTweezer(Vec2 finger) {
    if (!tweezerUse_->boundingBox().contains(finger)) return;
    audio().playEffect("twizzer sound.mp3");
    tweezerUse_->setRotation(tweezerUse_->rotation() - 10);
    if (++tweezerTaps_ == std::ssize(kTapHints)) return finishBone();
    pointAtTweezer(0.2f);
    remindOfTask();
}

void phase2_Handview::finishBone() {
    finishTool(Tool::Tweezer, 0.8f);
    xrayScreen_->setImage("phase2_tool_6_hand_2.png");
    tweezerUse_->setVisible(false);
    celebrate(fingerSpot_->position(), 0.5f);
    say({"Very good.mp3", 0.96f}, 0);
    praiseAfter(1);

    pauseInput(1.5f);
    slideAway(panel_.tray(Tool::Tweezer), 1, kLiftedY + kRaised.y);
    panel_.bringIn(Tool::Glue, 1, {"apply the glue.mp3", 1.23f}, kIconSpot + kRaised, kTraySpot + kRaised);
    offer(Tool::Glue);
}

// The glue. Until it has set, the bottle can be taken again for another squeeze.

void phase2_Handview::dragGlue(Vec2 finger) {
    if (!carry(glueUse_, finger + Vec2{-120, 1}, glueTip_, {-150, 69}, glueLayer_)) return;
    selectedTool_ = Tool::None;
    stepDone();  // It sets by itself.
    hints().HideHint();
    audio().playEffect("Tube Use.mp3");
    glueUse_->setPosition({555, 491});
    // Cancels the earlier squeeze's countdown, so that method_glue_complete runs once, 2.3 seconds
    // after the last squeeze. The blob grows on from the size it has.
    glueBlob_->stopAllActions();
    glueBlob_->runAction(
        sequence(wait(0.3f), scaleTo(1, 1), wait(1), call(this, &phase2_Handview::method_glue_complete)));
}

void phase2_Handview::method_glue_complete() {
    finishTool(Tool::Glue, 0.5f);
    glueUse_->setVisible(false);
    celebrate(glueBlob_->position(), 0.2f);
    showWound();
    praiseAfter(1);
    rewardAfter(1);

    tool_entry_exit_vocal();
    pauseInput(3.5f);
    panel_.bringIn(Tool::Needle, 2.9f, {}, {380, 126}, kTraySpot + kRaised);
    panel_action(panel_.icon(Tool::Needle));
}

// Reached from the set glue and from the start of stage 4, so a skipped stage 3 ends with the same
// picture. Repeating it does no harm.
void phase2_Handview::showWound() {
    // A fade-in from showBone may still be waiting, and its show() would bring the bone window
    // back over the wound.
    xrayScreen_->stopAllActions();
    for (Sprite* mark : {xrayScreen_, glueBlob_, cutLine_, woundLiquid_}) mark->setVisible(false);
    injuryFinal_->setVisible(true);
}

}  // namespace mira
