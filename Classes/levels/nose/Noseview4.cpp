/*
 * Takes the wound from open to covered in four steps, the first three with a dragged tool and the
 * last with taps in a chooser. stitches_ and plasters_ count the work done and also index the next
 * place, so each moves on exactly once per stitch or plaster. The plaster box may be locked; then
 * a tap leads to the unlock popup, and from there to a question if the diamonds fall short.
 * Touches and the back key go to the question first, then to the popup, and reach the scene only
 * when neither is in the way. The third plaster ends the treatment.
 */
#include "levels/nose/Noseview4.h"

namespace mira {
namespace {

/// Top to bottom. The needle spins about its point, which goes in at the mark, between her eyes.
constexpr Vec2 kStitches[] = {{376, 765}, {377, 716}, {376, 658}, {376, 602}};
/// From an arrow to its tip. The arrows point up at the stitches from below, between her eyes.
constexpr Vec2 kArrowReach{0, 43};
// Filled from the top down, in the order in which the player chooses, whatever the design.
constexpr Vec2 kPlasterPlaces[] = {{376, 733}, {376, 650}, {376, 565}};

// clang-format off
constexpr NoseStep kSteps[] = {
    {.trayTool = "Noseview4_paneltool1.png", .rest = {390, 43},
     .dragTool = "Noseview4_movetool1.png", .lift = {0, 50}, .reach = {20, 40}, .reachScale = 0.5f},
    {.trayTool = "Noseview4_paneltool2.png", .rest = {379, 40}, .voice = "Again apply some oinment.mp3", .pulse = 0.3f,
     .dragTool = "Noseview4_movetool2.png", .reach = {-140, -40}, .arrow = {339, 597}},
    {.trayTool = "Noseview4_paneltool3.png", .rest = {400, 43}, .voice = "Apply the bandage.mp3", .pulse = 0.5f,
     .dragTool = "Noseview4_movetool3.png", .lift = {0, 50}, .arrow = {385, 717}, .arrowRotation = kPointsUp,
     .arrowBounce = Bounce::Down},
    {.trayTool = "Noseview4_paneltool4.png", .rest = {403, 43}, .voice = "Select your favorite  bandage.mp3", .pulse = 0.5f},
};

constexpr ToolPicture kNotices[] = {
    {"Noseview4_paneltool1.png", {257, 683}, 0.4f},
    {"Noseview4_paneltool2.png", {510, 684}, 0.4f, 30},
    {"Noseview4_paneltool3.png", {252, 503}, 0.5f},
    {"Noseview4_paneltool4.png", {513, 508}, 0.4f},
};

constexpr RewardRow kRewards[] = {
    {.picture = {"Noseview4_paneltool1.png", {204, 765}, 0.5f}, .coins = 60, .percent = 50},
    {.picture = {"Noseview4_paneltool2.png", {514, 767}, 0.4f}, .coins = 20, .percent = 16},
    {.picture = {"Noseview4_paneltool3.png", {196, 587}, 0.4f}, .coins = 20, .percent = 16},
    {.picture = {"Noseview4_paneltool4.png", {515, 592}, 0.4f}, .coins = 20, .percent = 16},
};
// clang-format on

constexpr NosePlan kPlan{
    .name = "Noseview4",
    .openingLine = "LEts stitch it.mp3",
    .layout = closeUpLayout(8, 11),
    .face = "Noseview_final.png",
    .background = "Noseview2_bg1.png",
    .dragToolZ = 10,
    .steps = kSteps,
    .notices = kNotices,
    .rewards = kRewards,
};

// The %d in the design's file name takes a number, and the number of the chosen design comes back
// in Choice, where stickPlaster uses it for the picture on the nose.
constexpr BandageChooserLook kPlasters{
    .panel = "Noseview_PanelBandage.png",
    .panelAt = {385, 268},
    .nextButton = "Pannel_3.png",
    .nextAt = {731, 264},
    .previousButton = "Pannel_4.png",
    .previousAt = {40, 264},
    .design = "Noseview4_inner%d.png",
    .places = {{{197, 268}, {397, 262}, {579, 259}}},
    .greysSpentButton = true,
    .pageSound = "Other button.mp3",
    .pulsesButton = true,
    .choiceSound = "Band aid select solund.mp3",
    .pulsesChoice = true,
    .openSeconds = 0.5f,
};

// Wound, stitches, ointment and plasters share this height. The chooser lies above them at 9,
// dragged tools at 10, and the popup and the question above everything here at 110.
constexpr int kOnNoseZ = 6;
constexpr const char* kMoreDiamondsLine = "More diamonds.mp3";
constexpr Rect kMiddleOfWound{324, 573, 100, 90};
constexpr Rect kTopOfWound{335, 710, 100, 80};

}  // namespace

Noseview4::Noseview4() : Creatable(kPlan) {}

void Noseview4::Create_PlayArea() {
    // The lock is a child of the box, so it is placed in the box's own coordinates and moves and
    // pulses along with it.
    Sprite& plasterBox = trayTool(Step::Plasters);
    lock_ = createSprite(&plasterBox, "Unlock_Lock.png", plasterBox.contentSize().centre());
    lock_->setScale(0.4f);
    // From here on the lock's visibility is what touchPlasterBox goes by, so it must be hidden as
    // soon as the plasters are bought.
    lock_->setVisible(!UnlockPopup::isBought());

    wound_ = createSprite(this, "Noseview2_Imjury_3.png", 377, 653, kOnNoseZ);
    wound_->setOpacity(150);
    // The marks stay hidden. They serve as touch areas for the needle, while the stitches
    // themselves are seen in the changing picture of wound_.
    for (const Vec2 mark : kStitches) {
        stitchMarks_.push_back(createSprite(this, "Noseview_stich_single.png", mark, kOnNoseZ));
        stitchMarks_.back()->setVisible(false);
    }
    ointment_ = addChild(make<Ointment>(Vec2{398, 659}, Vec2{398, 584}), kOnNoseZ);
    bandage_.setTrail(createSprite(this, "Noseview4_movetool5.png", 378, 788, kOnNoseZ));
    chooser_ = addChild(make<BandageChooser>(kPlasters), 9);
    unlockPopup_ = addChild(make<UnlockPopup>(), 110);
    moreDiamonds_ = addChild(moreDiamondsQuestion(), 110);
    // Yes is the way to the plasters.
    moreDiamonds_->cueOnOpen(Answer::Yes, kMoreDiamondsLine);
}

// Touches and the back key.

bool Noseview4::onTouchBegan(Vec2 finger) {
    // An open or moving question swallows the touch, but is answered only once it has stopped
    // moving. This check must come before the popup's, whose place the question takes.
    if (moreDiamonds_->isOpen() || moreDiamonds_->isBusy()) {
        if (!moreDiamonds_->isBusy()) answerMoreDiamonds(moreDiamonds_->answerAt(toWorld(finger)));
        return true;
    }
    if (!unlockPopup_->isInTheWay()) return NoseScene::onTouchBegan(finger);
    touchUnlockPopup(toWorld(finger));
    return true;
}

void Noseview4::onBackKey() {
    if (moreDiamonds_->isOpen() || moreDiamonds_->isBusy()) {
        // The back key counts as No, which leaves the box locked.
        if (!moreDiamonds_->isBusy()) answerMoreDiamonds(Answer::No);
        return;
    }
    if (!unlockPopup_->isInTheWay()) return NoseScene::onBackKey();
    if (unlockPopup_->isSettled()) closeUnlockPopup(0, 1.1f);
}

void Noseview4::touchTrayTool(Vec2 finger) {
    if (step<Step>() == Step::Plasters) return touchPlasterBox();
    if (step<Step>() != Step::Needle) return NoseScene::touchTrayTool(finger);
    // After the fourth stitch the step lasts one more second, until ToolExit. A tap in that time
    // would otherwise read kStitches[4], past its end.
    if (stitches_ == std::size(kStitches)) return;
    NoseScene::touchTrayTool(finger);
    // The needle's row in kSteps has no arrow, because its target moves on with each stitch. For
    // the first one the arrow stands at {376, 722}, 43 below the mark at {376, 765}.
    pointAt(kStitches[stitches_] - kArrowReach, kPointsUp, Bounce::Down);
}

void Noseview4::useTool(const Rect& reach) {
    switch (step<Step>()) {
        case Step::Needle:
            // Only the mark of the next stitch counts, so the wound is closed from the top down.
            if (reach.intersects(stitchMarks_[stitches_]->boundingBox())) stitch();
            return;
        case Step::Tube:
            if (reach.intersects(kMiddleOfWound)) squeezeTube(*ointment_, {534, 708});
            return;
        case Step::Bandage:
            if (reach.intersects(kTopOfWound)) layRoll();
            return;
        case Step::Plasters: return;
    }
}

void Noseview4::touchScene(Vec2 finger) {
    ointment_->touch(finger);
    if (ointment_->isRubbing()) hideRing();
    bandage_.touch(finger);
    if (const auto choice = chooser_->touch(finger)) stickPlaster(*choice);
}

void Noseview4::strokeScene(Vec2 finger) {
    drawStroke(bandage_, finger, "Bandaid.mp3");
    // rub returns false unless the finger came down on the hand, so it can be asked on every move,
    // whatever the step.
    if (ointment_->rub()) finishStep(wound_->position());
}

void Noseview4::releaseScene() {
    ointment_->release();
    bandage_.release();
}

// The needle and the bandage.

void Noseview4::stitch() {
    // The old count picks the place and the new one includes this stitch: the first goes to
    // kStitches[0] and leaves stitches_ at 1, so Stitch_Action then shows Noseview4_stitch1.png.
    dragTool().setPosition(kStitches[stitches_++]);
    dragTool().runAction(sequence(rotateBy(0.5f, -360), call(this, &Noseview4::Stitch_Action)));
    hideArrow();
    playLater(0.1f, "Stitch.mp3", 0.65f);
    if (stitches_ == 2) audio().playEffect("Be careful 2.mp3");
    CommonToolDone();
}

void Noseview4::Stitch_Action() {
    wound_->setImage(getFormatedString("Noseview4_stitch%d.png", int(stitches_)));
    returnTool();
    CommonToolDone();
    // The needle is wanted again for the next stitch.
    if (stitches_ < std::size(kStitches)) return remindOfTrayTool(kPlan.openingLine);
    // Reached only with the fourth stitch; until then the method has already returned with a
    // reminder of the tray.
    stepDone();
    bursts().ResetParticle(false, wound_->position(), 0.5f);
    countFinishedTool();
    scheduleOnce(&Noseview4::ToolExit, 1);
}

void Noseview4::layRoll() {
    dragTool().setPosition({365, 741});
    dragTool().setRotation(90);
    // The roll must be in place before it is handed over, since the stroke starts from where it
    // lies.
    bandage_.lay(&dragTool());
    // Beside the roll, which is drawn over the hints, and below her eye.
    constexpr Vec2 kBesideTheRoll{250, 590};
    pointAt(kBesideTheRoll, kPointsDown, Bounce::Down);
    CommonToolDone();
    remindOfArrow(kBesideTheRoll, kPointsDown, Bounce::Down, kSteps[size_t(Step::Bandage)].voice);
}

// The plasters.

void Noseview4::touchPlasterBox() {
    Tap_Sound();
    stillTrayTool();
    // Locked, the tap opens the offer and the step waits. Once the plasters are bought, the same
    // tap opens the chooser.
    if (lock_->isVisible()) {
        // Keeps the bar, which lies under the veil, from taking taps.
        ispopupopen = true;
        voice().say(UnlockPopup::kLine);
        return unlockPopup_->open();
    }
    // At the plasters' places, from below, between her eyes.
    pointAt({376, 600}, kPointsUp, Bounce::Down);
    chooser_->open();
    Touch_Method(1.1f);
    remindOfStep({.cue = [this] { chooser_->beckon(); }, .line = kSteps[size_t(Step::Plasters)].voice});
}

void Noseview4::touchUnlockPopup(Vec2 windowPoint) {
    if (unlockPopup_->isCloseAt(windowPoint)) {
        Tap_Sound();
        return closeUnlockPopup(Board::kStepSeconds, 0.5f);
    }
    if (!unlockPopup_->isUnlockAt(windowPoint)) return;
    Tap_Sound();
    Touch_Method(0.5f);
    // A failed purchase leaves ispopupopen set, because the question follows at once and the bar
    // must stay blocked. answerMoreDiamonds clears it through leaveLocked.
    if (!unlockPopup_->buy()) {
        // As the exchange does for an offer that can't be paid: the popup gives way to the question.
        // Gone at once, to make way for the question.
        unlockPopup_->shut();
        voice().say(kMoreDiamondsLine);
        return moreDiamonds_->open(Board::kStepSeconds);
    }
    // buy closes the popup by itself, so only the lock and the flag are left to clear. The chooser
    // does not open yet: the player taps the box again.
    ispopupopen = false;
    lock_->setVisible(false);
    bursts().ResetParticle(false, trayTool().position(), 0.6f);
}

void Noseview4::closeUnlockPopup(float stepSeconds, float lockSeconds) {
    unlockPopup_->close(stepSeconds);
    leaveLocked(lockSeconds);
}

void Noseview4::answerMoreDiamonds(Answer answer) {
    // A tap beside both buttons leaves the question open.
    if (answer == Answer::None) return;
    if (answer == Answer::No) {
        Tap_Sound();
        moreDiamonds_->close(Board::kStepSeconds);
        return leaveLocked(0.5f);
    }
    // As the bar's diamond plus does, with its sound: the hub lies over the scene, and its close button leads
    // back to the box, still locked, where the diamonds won can buy it.
    moreDiamonds_->close(0);
    leaveLocked(0.5f);
    bar().openMiniGames();
}

// Every way out without a purchase ends here, to undo what touchPlasterBox did: the flag is
// cleared and the box, stilled by the tap, pulses again.
void Noseview4::leaveLocked(float lockSeconds) {
    ispopupopen = false;
    Touch_Method(lockSeconds);
    ScaleInOutEffectCall();
}

void Noseview4::stickPlaster(const BandageChooser::Choice& choice) {
    constexpr float kFlightSeconds = 0.5f;
    // The place is taken and counted before the flight begins, so no two plasters can get the same
    // one.
    const Vec2 place = kPlasterPlaces[plasters_++];
    const std::string picture = getFormatedString("Noseview4_inner_use%d.png", choice.design);
    createSprite(this, picture, choice.from, kOnNoseZ)->runAction(moveTo(kFlightSeconds, place));
    nosePlasters.push_back(picture);
    bursts().ResetParticle(false, place, kFlightSeconds);
    Touch_Method(0.8f);
    // The first two plasters leave the chooser open. The third brings plasters_ to 3 and goes on
    // to close it.
    if (plasters_ < std::size(kPlasterPlaces)) return;

    chooser_->close(kFlightSeconds, 0.2f);
    countFinishedTool();
    finishTreatment(2);
}

// The first scene, waiting underneath, pays for this one and ends the level.

void Noseview4::onRewardAccepted(int /*coins*/, Pressed /*pressed*/) {
    Touch_Disable();
    Redirect();
}

void Noseview4::Redirect() {
    // Set before the pop, so that it already holds when the scene underneath comes back.
    Is_viewdone = 1;
    director().popScene();
}

}  // namespace mira
