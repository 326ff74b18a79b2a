#include "levels/pimple/steps/MaskStep.h"

namespace mira {
namespace {

constexpr int kMaskCount = 6;
/// Under the bar, whose question to leave the level the back key may open while the clock goes round: the
/// watch hangs where its buttons are.
constexpr int kClockZ = 101;
/// At full size the outer two masks would be half off the window.
constexpr float kChooserScale = 0.83f;

constexpr float kClockStartsAfter = 1.2f;
constexpr float kClockTurnSeconds = 2;
constexpr float kAdmiringSeconds = 1;

constexpr ToolPicture kBox{"PV_PanelTool_9.png", lowered({384, 137})};
/// The box has no line of its own until it is opened, so it pulses as the earlier tools do.
constexpr float kBoxPulseSeconds = 0.5f;

}  // namespace

MaskStep::MaskStep(PimpleView& level)
    : PimpleStep(level),
      box_(layOnTray(kBox)),
      mask_(createSprite(this, "PV_Mask1.png", {377, 658}, kMaskZ)) {
    mask_->setVisible(false);
    createChooser();
    createClock();
}

void MaskStep::createChooser() {
    chooser_ = createSprite(this, "PV_maskpanel.png", {384, 325}, kMaskZ);
    chooser_->setScale(0);
    for (int i = 0; i < kMaskCount; ++i) {
        const Vec2 place{80 + 150 * float(i), chooser_->contentSize().centre().y};
        thumbnails_.push_back(createSprite(chooser_, getFormatedString("PV_ThMask%d.png", i + 1), place));
    }
}

void MaskStep::createClock() {
    constexpr float kWatchScale = 0.3f;
    // The watch hangs below her chin and the veil is thin, so that the chosen mask can be admired.
    constexpr Vec2 kWatchAt{384, 350};
    constexpr uint8_t kVeilOpacity = 50;
    clock_ = level_.addChild(make<Layer>(), kClockZ);
    clock_->setScale(0);
    createSprite(clock_, "PopUp_Bg.png", kWindowCentre)->setOpacity(kVeilOpacity);
    createSprite(clock_, "PV_watch.png", kWatchAt)->setScale(kWatchScale);
    clockHand_ = createSprite(clock_, "PV_object.png", kWatchAt);
    clockHand_->setScale(kWatchScale);
    clockHand_->setAnchor({0.1f, 0.1f});
}

void MaskStep::onEntry() { ScaleInOutEffectCall(box_, kBoxPulseSeconds); }

void MaskStep::offer() {
    if (hasPickedMask_) return level_.stepDone();
    // The box has no line of its own: it holds the masks, so it is asked for with theirs.
    const char* line = PimpleView::lineOf(Cue::PickMask);
    if (!isBoxOpen_)
        return level_.remindOfStep({.cue = [this] { beckon(box_, kBoxPulseSeconds); }, .line = line});
    level_.remindOfStep({.cue =
                             [this] {
                                 for (Sprite* thumbnail : thumbnails_) beckon(thumbnail, kBoxPulseSeconds);
                             },
                         .line = line});
}

void MaskStep::press(Vec2 finger) {
    if (!isBoxOpen_ && isOnTool(*box_, finger)) return openBox();
    if (chooser_->scale() == 0) return;
    const Vec2 onChooser = chooser_->transform().unapply(finger);
    for (int i = 0; i < kMaskCount; ++i) {
        if (thumbnails_[i]->boundingBox().contains(onChooser)) return putOnMask(i + 1);
    }
}

void MaskStep::openBox() {
    isBoxOpen_ = true;
    settle(box_, kBox);
    level_.Tap_Sound();
    chooser_->setScale(kChooserScale);
    level_.cue(Cue::PickMask, 0);
    offer();
}

void MaskStep::putOnMask(int number) {
    TapSound();
    hasPickedMask_ = true;
    ispopupopen = true;  // Until the reward board, which follows the clock, is closed.
    level_.Touch_Method(kClockStartsAfter + kClockTurnSeconds + kAdmiringSeconds);
    chooser_->setScale(0);
    patient().act({"Idle_EB"});
    mask_->setImage(getFormatedString("PV_Mask%d.png", number));
    mask_->setVisible(true);
    level_.say("Leave it for sometime.mp3");
    level_.finishTool(BoardEntry::Mask);
    offer();

    clock_->runAction(sequence(wait(0.2f), scaleTo(0, 1)));
    clockHand_->runAction(sequence(wait(kClockStartsAfter), rotateBy(kClockTurnSeconds, 360),
                                   call(this, &MaskStep::Panel8Action)));
    runAction(sequence(wait(kClockStartsAfter), SoundAction::create("Clock Timer.mp3", 1.64f, true)));
}

void MaskStep::Panel8Action() {
    audio().stopAllEffects();
    clock_->setScale(0);
    mask_->setVisible(false);
    patient().clearDots();
    patient().LaughAnimation();
    scheduleOnce(&MaskStep::ViewDone, kAdmiringSeconds);
}

void MaskStep::ViewDone() {
    patient().LaughAnimation();
    level_.CallReward();
}

}  // namespace mira
