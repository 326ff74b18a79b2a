// Stage 4 of the hand level: four stitches, four turns of the wrap, and the bandage of the player's choice.
#include "levels/hand/phase2_Handview.h"

namespace mira {

using namespace hand;

namespace {

constexpr Vec2 kWoundMiddle{421, 534};
/// The roll is drawn low in its picture, which it shares with the roll at the finger: this puts it in the
/// middle of its tray.
constexpr Vec2 kWrapOnTray{383, 35};
/// The arrow's tip rests just above the clip at the end of a tab of the bandage, the left one first.
constexpr Vec2 kArrowAboveClip{0, 55};
constexpr Vec2 kLeftClip{327, 555};
constexpr Vec2 kRightClip{522, 573};
/// The roll waits beside the finger, just clear of her chin.
constexpr Vec2 kWindingStart{352, 589};
constexpr float kRight = 1;
constexpr float kLeft = -1;

/// One turn of the wrap round the finger.
struct Turn {
    float direction;
    /// The turn is made once the roll is this far over.
    float goal;
    /// Where the roll then waits for the next one.
    Vec2 rest;
};

constexpr Turn kWinding[] = {
    {.direction = kRight, .goal = 354, .rest = {480, 564}},
    {.direction = kLeft, .goal = 400, .rest = {360, 512}},
    {.direction = kRight, .goal = 370, .rest = {488, 460}},
    {.direction = kLeft, .goal = 400, .rest = {}},
};

}  // namespace

// The needle, which is taken afresh for each stitch

void phase2_Handview::dragNeedle(Vec2 finger) {
    const auto isReached = [&](const Sprite* stitch) {
        return carry(needleUse_, finger + Vec2{20, -60}, needleTip_, {70, -30}, stitch);
    };
    if (std::ranges::any_of(stitches_, isReached)) makeStitch();
}

void phase2_Handview::makeStitch() {
    selectedTool_ = Tool::None;
    hints().HideHint();
    girl_->flinch();
    audio().playEffect("Stitch.mp3");
    audio().playEffect("Be careful.mp3");
    injuryFinal_->setImage(formatText("phase2_stich_injury_%d.png", 2 * stitchStep_ + 1));

    const Vec2 trayPoint = panel_.icon(Tool::Needle)->position();
    needleUse_->setPosition(stitches_[stitchStep_]->position() + Vec2{-10, 0});
    needleUse_->runAction(sequence(rotateBy(1.5f, -360), wait(0.4f), moveTo(0.35f, trayPoint), hide()));
    showIconAfter(Tool::Needle, 2.25f);
    if (++stitchStep_ == kStitches) finishStitches();
}

void phase2_Handview::finishStitches() {
    finishTool(Tool::Needle, 0.8f);
    celebrate({420, 525}, 0.5f);

    tool_entry_exit_vocal();
    pauseInput(4);
    panel_.takeAway(Tool::Needle, 3.5f);
    panel_.bringIn(Tool::Wrap, 3.5f, {}, kWrapOnTray);
    // The wrap comes without a line of its own, so it pulses as every other tool of the level does.
    offer(Tool::Wrap);
}

// The wrap

void phase2_Handview::takeWrap(Vec2 finger) {
    lastTouch_ = finger;
    pointAtFinger(kTopStitchY);
}

void phase2_Handview::dragWrap(Vec2 finger) {
    wrapUse_->setPosition(finger + Vec2{0, 42});
    if (!wrapUse_->boundingBox().intersects(stitches_[0]->boundingBox())) return;
    settleTool(Task::Wind);
    wrapUse_->setPosition(kWindingStart);
    showStroke(kWindingStart + Vec2{70, 0}, -90);
    say({"Wind the wrap.mp3", 2.5f}, 0);
    pauseInput(1);
}

void phase2_Handview::windWrap(Vec2 finger) {
    const Turn& turn = kWinding[wrapStep_];
    if ((finger.x - lastTouch_.x) * turn.direction <= 0) return;
    lastTouch_ = finger;
    wrapUse_->setX(finger.x);
    if (wrapStep_ > 0) logDebug("value of position tool11 is==%f", finger.x);

    const bool isMade = (finger.x - turn.goal) * turn.direction >= 0;
    // The gauze rustles, and she brightens, from the first turn on.
    if (isMade || wrapStep_ > 0) {
        audio().playEffect("Bandaid.mp3");
        girl_->cheerUp();
    }
    if (!isMade) return;

    strokeGuide_->setVisible(false);
    belts_[wrapStep_]->setVisible(true);
    if (++wrapStep_ == kTurns) return finishWrap();
    wrapUse_->setPosition(turn.rest);
    wrapUse_->setFlippedX(turn.direction == kRight);  // The loose end trails back to the finger.
    wrapUse_->setZOrder(kWindingZ);
    pointAlongTurn();
    remindOfTask();
    pauseInput(0.2f);
}

void phase2_Handview::pointAlongTurn() {
    if (wrapStep_ == 0)
        return hints().ShowArrowHint(kWindingStart, -90 * kWinding[0].direction, 0, Bounce::Right);
    const Turn& made = kWinding[wrapStep_ - 1];
    hints().ShowArrowHint(made.rest, 90 * made.direction, 0, Bounce::Left);
}

void phase2_Handview::finishWrap() {
    finishTool(Tool::Wrap, 1);
    wrapUse_->setVisible(false);
    celebrate(kWoundMiddle, 0.7f);
    praiseAfter(1);

    tool_entry_exit_vocal();
    pauseInput(2);
    panel_.takeAway(Tool::Wrap, 1.5f, {"Apply the bandage.mp3", 1.62f});
    panel_.bringIn(Tool::Bandage, 1.5f);
    offer(Tool::Bandage);
}

// The bandage

void phase2_Handview::openChooser() {
    settleTool(Task::Choose);
    chooser_->open();
    audio().playEffect("Select your favorite  bandage.mp3");
}

void phase2_Handview::chooseBandage(Vec2 finger) {
    const std::optional<BandageChooser::Choice> choice = chooser_->touch(finger);
    if (!choice) return;

    task_ = Task::Fasten;
    chosenBandage_ = choice->design;
    chooser_->close();
    bandageApplied_->setImage(formatText("phase2_Bandage_Use_stand_%d.png", chosenBandage_));
    bandageApplied_->setVisible(true);
    pointAtClip(0.2f);
    say({"Fix the clips.mp3", 1.25f}, 0.5f);
    remindOfTask();
}

void phase2_Handview::pointAtClip(float delay) {
    const Vec2 clip = bandageStep_ == 0 ? kLeftClip : kRightClip;
    hints().ShowArrowHint(clip + kArrowAboveClip, 0, delay, Bounce::Down);
}

void phase2_Handview::fastenBandage(Vec2 finger) {
    if (!bandageApplied_->boundingBox().contains(finger)) return;
    audio().playEffect("Finger cap.mp3");
    if (++bandageStep_ == 1) {
        bandageApplied_->setImage(formatText("phase2_bandage_use_part%d.png", chosenBandage_));
        pointAtClip(0.2f);
        say({"Fix the otherside.mp3", 1.25f}, 0.5f);
        return remindOfTask();
    }
    finishTool(Tool::Bandage, 0.8f);
    bandageApplied_->setImage(formatText("phase2_Bandage_Use_%d.png", chosenBandage_));
    celebrate(kWoundMiddle, 0.5f);
    scheduleOnce(&phase2_Handview::view_done, 1);
}

void phase2_Handview::view_done() {
    girl_->rejoice();
    rewardAfter(1);
}

}  // namespace mira
