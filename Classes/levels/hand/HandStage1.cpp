// Stage 1 of the hand level: the ointment is rubbed in, the hand is x-rayed, and antiseptic is dabbed on.
#include "levels/hand/phase2_Handview.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

using namespace hand;

namespace {

constexpr float kRubSoundSeconds = 0.57f;
constexpr float kScanSeconds = 3;
constexpr Vec2 kBottleSpot{250, 99};
constexpr Vec2 kSwabSpot{530, 55};
/// From the finger to the middle of the swab, and from there to its tip.
constexpr Vec2 kHalfSwab{0, 112};
constexpr Vec2 kDippedSwabRest{535, 156};

}  // namespace

// The ointment

void phase2_Handview::takeTube() {
    girl_->holdStill();
    pointAtFinger(kBurnY);
}

void phase2_Handview::dragTube(Vec2 finger) {
    stopAllActions();  // A child who is already at it needn't hear the opening lines out.
    if (carry(tubeUse_, finger + Vec2{-90, 112}, tubeDrop_, {-120, 90}, ointmentCoat_)) squeezeTube();
}

void phase2_Handview::squeezeTube() {
    settleTool(Task::Rub);
    girl_->shiver();
    // Squeezed about the corner of its frame, which lies just above and left of its nozzle.
    tubeUse_->setAnchor({0, 1});
    tubeUse_->setPosition({410, 616});
    tubeUse_->runAction(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1), fadeOut(0.6f), hide()));
    ointmentBlob_->runAction(scaleTo(0.7f, 0.75f));
    runAction(sequence(SoundAction::create("Tube Use.mp3", 1.02f),
                       SoundAction::create("Rub it nicely.mp3", 1.46f)));
}

void phase2_Handview::rubOintment(Vec2 finger) {
    constexpr float kSpreadPerMove = 0.01f;
    constexpr float kRubbedIn = 0.98f;
    if (!ointmentBlob_->boundingBox().contains(finger)) return;
    girl_->suffer("Icepack", "Girl_Pain_2.mp3");
    soundGate_->play("tube rub.mp3", kRubSoundSeconds);
    ointmentBlob_->setScale(ointmentBlob_->scale() + kSpreadPerMove);
    fingerInjury_->setOpacity(150);
    if (ointmentBlob_->scale() >= kRubbedIn) finishOintment();
}

void phase2_Handview::finishOintment() {
    finishTool(Tool::Tube, 1.3f);
    girl_->voice().stop();
    girl_->toRest();
    ointmentBlob_->setScale(1.15f);
    ointmentBlob_->runAction(fadeOut(1));
    fingerInjury_->setVisible(false);
    celebrate(ointmentBlob_->position(), 1);
    praiseAfter(1);

    tool_entry_exit_vocal();
    pauseInput(2);
    panel_.takeAway(Tool::Tube, 1.5f);
    panel_.bringIn(Tool::XRay, 1.5f, {"Xray time.mp3", 1.15f});
    // It comes without a pulse; only its reminder pulses it.
    offeredTool_ = Tool::XRay;
    remindOfTask();
}

// The x-ray

void phase2_Handview::dragXray(Vec2 finger) {
    Sprite* xray = panel_.icon(Tool::XRay);
    xray->setPosition(finger + Vec2{0, 58});
    // Over the burn, where the arrow points.
    if (xray->boundingBox().contains(fingerInjury_->position())) scanHand();
}

void phase2_Handview::scanHand() {
    finishTool(Tool::XRay, kScanSeconds + 0.05f);
    xrayVoiceId_ = audio().playEffect("x-ray finding.mp3", true);
    scheduleOnce(&phase2_Handview::stop_xray_vocal, kScanSeconds);
    runAction(sequence(wait(0.5f), SoundAction::create("Oh look theres a crack in the bone.mp3", 2.48f),
                       call(this, &phase2_Handview::play_appreciation_vocal)));

    panel_.icon(Tool::XRay)->setVisible(false);
    xrayScreen_->setVisible(true);
    xrayScreen_->runAction(ImageChangeAction::create("phase2_xray_hand.png", 1.15f));
    xrayScreen_->runAction(sequence(wait(kScanSeconds), hide()));
    celebrate(xrayScreen_->position(), kScanSeconds);

    tool_entry_exit_vocal();
    pauseInput(kScanSeconds + kSlideSeconds);
    panel_.takeAway(Tool::XRay, kScanSeconds);
    offerAntiseptic();
}

// The antiseptic. Bottle and swab share a tray.

void phase2_Handview::offerAntiseptic() {
    panel_.bringIn(Tool::Bottle, kScanSeconds, {}, kBottleSpot);
    // The line rides on the bottle, and so ends when that is opened.
    slide(panel_.icon(Tool::Bottle), kScanSeconds, kBottleSpot, {"Open the lid.mp3", 1.02f});
    slide(panel_.bottleCap(), kScanSeconds, kBottleSpot);
    slide(panel_.icon(Tool::Swab), kScanSeconds, kSwabSpot);
    offer(Tool::Bottle);
    panel_action(panel_.bottleCap());
}

void phase2_Handview::openBottle() {
    finishTool(Tool::Bottle, 0.8f);
    panel_stop_action(panel_.icon(Tool::Bottle));
    panel_stop_action(panel_.bottleCap());
    panel_.bottleCap()->runAction(spawn(moveTo(0.5f, {340, 102}), rotateBy(0.5f, 180)));
    celebrate(kBottleSpot, 0.5f);
    audio().playEffect("Bottle cork pop.mp3");
    say({"Deep the swab into alchohol.mp3", 2.16f}, 1.5f);
    scheduleOnce(&phase2_Handview::call_panel_Action, 0.5f);
}

void phase2_Handview::call_panel_Action() { offer(Tool::Swab); }

// The swab

void phase2_Handview::dragSwab(Vec2 finger) {
    if (!carry(cottonStick_, finger + kHalfSwab, swabTip_, kHalfSwab, dipSpot_)) return;
    settleTool();
    // Turned over at once, which its two cotton ends hide, so that it glides over the bottle instead of
    // swinging across her face.
    const Vec2 top = cottonStick_->position() + Vec2{0, cottonStick_->contentSize().height / 2};
    cottonStick_->setAnchor({0.5f, 0});
    cottonStick_->setRotation(180);
    cottonStick_->setPosition(top);
    cottonStick_->runAction(sequence(moveTo(0.8f, {251, 480}), wait(0.2f), moveTo(0.8f, {251, 440}),
                                     ImageChangeAction::create("phase2_tool2_cottonstick_2.png"),
                                     moveTo(0.8f, {535, 246}),
                                     call(this, &phase2_Handview::method_panel_stcik_active),
                                     SoundAction::create("Apply it on the finger.mp3", 1.72f)));
}

void phase2_Handview::method_panel_stcik_active() {
    task_ = Task::Dab;
    pointAtSwab(0.2f);
    remindOfTask();
}

void phase2_Handview::pointAtSwab(float delay) {
    constexpr float kAboveSwab = 20;
    const Rect swab = cottonStick_->boundingBox();
    hints().ShowArrowHint({cottonStick_->x(), swab.top() + kAboveSwab}, 0, delay, Bounce::Down);
}

void phase2_Handview::takeDippedSwab() {
    if (cottonStick_->hasActions()) return;
    Tap_Sound();
    // Upright again, so that the wet end is the one that dabs.
    cottonStick_->setAnchor({0.5f, 0.5f});
    cottonStick_->setRotation(0);
    swabHeld_ = true;
    pointAtFinger(kBurnY);
}

void phase2_Handview::dabFinger(Vec2 finger) {
    constexpr int kWetPerDab = 5;
    constexpr int kWetEnough = 200;
    if (!swabHeld_ || !carry(cottonStick_, finger + kHalfSwab, swabTip_, kHalfSwab, woundLiquid_)) return;
    hints().HideHint();
    girl_->whimper("Girl_Idle_Pain.mp3");
    soundGate_->play("Cotton bud.mp3", kRubSoundSeconds);
    woundLiquid_->setOpacity(woundLiquid_->opacity() + kWetPerDab);
    if (woundLiquid_->opacity() >= kWetEnough) finishSwab();
}

void phase2_Handview::releaseDippedSwab() {
    swabHeld_ = false;
    girl_->toNormal();
    Tap_Sound();
    cottonStick_->runAction(moveTo(kSlideSeconds, kDippedSwabRest));
}

void phase2_Handview::finishSwab() {
    constexpr float kClearUp = 1.5f;
    finishTool(Tool::Swab, 0.8f);
    swabHeld_ = false;
    girl_->relax();
    woundLiquid_->setOpacity(255);
    celebrate(woundLiquid_->position(), 0.5f);
    praiseAfter(0.5f);
    rewardAfter(2.5f);

    tool_entry_exit_vocal();
    pauseInput(2);
    cottonStick_->runAction(moveTo(kSlideSeconds, kDippedSwabRest));
    slideAway(cottonStick_, kClearUp, 112);
    slideAway(panel_.tray(Tool::Bottle), kClearUp, kTraySpot.y);
    slideAway(panel_.icon(Tool::Bottle), kClearUp, kBottleSpot.y);
    slideAway(panel_.bottleCap(), kClearUp, kBottleSpot.y);
    panel_.bringIn(Tool::Cutter, kClearUp);
    panel_action(panel_.icon(Tool::Cutter));
}

}  // namespace mira
