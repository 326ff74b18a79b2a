/*
 * Plays four tool steps, whose pictures, voices and arrows come from the constant tables bundled
 * in kPlan. useTool compares the tool's reach with the rectangle of the current step, and a hit
 * runs that step's method. The cotton bud makes spirit_ appear bit by bit, the knife is laid down
 * and hands over to cut_, which follows the finger from then on, and both tongs stay where they
 * are set. The last step moves the two tongs together, so it needs the first pair still in place.
 */
#include "levels/nose/Noseview2.h"

#include "levels/nose/Noseview3.h"

namespace mira {
namespace {

/// The knife is held below her cheek, and its tip reaches up to her nose.
constexpr Vec2 kKnifeTip{-95, 180};
/// Beside the nose and below her eye, where the arrow shows which way to draw.
constexpr Vec2 kBesideTheCut{250, 590};

// clang-format off
constexpr NoseStep kSteps[] = {
    {.trayTool = "Noseview2_paneltool1.png", .rest = {390, 63},
     .dragTool = "Noseview2_Usetool1.png", .anchor = {0.8f, 0.2f}, .reach = {-80, 150}, .reachScale = 1.2f,
     .arrow = {315, 623}},
    {.trayTool = "Noseview2_paneltool2.png", .rest = {379, 56}, .voice = "Make a cut.mp3", .pulse = 0.3f,
     .dragTool = "Noseview2_Usetool2.png", .anchor = {0.6f, 0.369f}, .reach = kKnifeTip, .reachScale = 0.5f,
     .arrow = {374, 742}, .arrowRotation = kPointsUp, .arrowBounce = Bounce::Down},
    {.trayTool = "Noseview2_paneltool3.png", .rest = {400, 59}, .voice = "Put the tongs.mp3", .pulse = 0.5f,
     .dragTool = "Noseview2_Usetool3.png", .anchor = {0.2f, 0.5f}, .reach = {270, 20}, .reachScale = 1.2f,
     .arrow = {315, 623}},
    {.trayTool = "Noseview2_paneltool4.png", .rest = {403, 59}, .voice = "Put another one.mp3", .pulse = 0.5f,
     .dragTool = "Noseview2_Usetool4.png", .anchor = {0.85f, 0.4f}, .reach = {-345, 0}, .reachScale = 1.2f,
     .arrow = {437, 650}, .arrowRotation = kPointsLeft},
};

constexpr ToolPicture kNotices[] = {
    {"Noseview2_paneltool1.png", {257, 683}, 0.5f},
    {"Noseview2_paneltool2.png", {510, 684}, 0.4f, 30},
    {"Noseview2_paneltool3.png", {252, 503}, 0.3f},
    {"Noseview2_paneltool4.png", {513, 508}, 0.3f},
};

constexpr RewardRow kRewards[] = {
    {.picture = {"Noseview2_paneltool1.png", {204, 765}, 0.5f}, .coins = 35, .percent = 25},
    {.picture = {"Noseview2_paneltool2.png", {514, 767}, 0.4f}, .coins = 30, .percent = 25},
    {.picture = {"Noseview2_paneltool3.png", {196, 587}, 0.3f}, .coins = 30, .percent = 25},
    {.picture = {"Noseview2_paneltool4.png", {515, 592}, 0.3f}, .coins = 30, .percent = 25},
};
// clang-format on

constexpr NosePlan kPlan{
    .name = "Noseview2",
    .openingLine = "Apply the spirit.mp3",
    .layout = closeUpLayout(4, 7),
    .face = "Noseview_final.png",
    .background = "Noseview2_bg1.png",
    .dragToolZ = 6,
    .steps = kSteps,
    .notices = kNotices,
    .rewards = kRewards,
};

// Left, bottom, width and height: the wound covers x 344 to 404 and y 533 to 803, so its middle,
// 374, is where cutLine_ stands.
constexpr Rect kWholeWound{344, 533, 60, 270};
constexpr Rect kTopOfWound{344, 757, 60, 50};
constexpr Rect kMiddleOfCut{332, 584, 80, 100};

}  // namespace

Noseview2::Noseview2() : Creatable(kPlan) {}

void Noseview2::Create_PlayArea() {
    // The bottle stands on the tray, so it is higher than the tools that lie on it.
    trayTool().setPosition({390, 105});
    pulse(&trayTool(), 0.3f);

    spirit_ = createSprite(this, "Noseview2_Injury.png", 377, 660, 3);
    // Starts unseen, because rubSpirit counts its progress in this opacity alone.
    spirit_->setOpacity(0);
    cutLine_ = createSprite(this, "Noseview2_Imjury_1.png", 374, 802, 3);
    cutLine_->setOpacity(150);
    cut_.setTrail(cutLine_);

    rewardBoard().setY(12);
}

void Noseview2::useTool(const Rect& reach) {
    // The order of Step must match the rows of kSteps, which layKnife indexes with a Step value.
    switch (step<Step>()) {
        case Step::CottonBud:
            if (reach.intersects(kWholeWound)) rubSpirit();
            return;
        case Step::Knife:
            if (reach.intersects(kTopOfWound)) layKnife();
            return;
        case Step::FirstTongs:
            // Both pairs of tongs answer to the same rectangle; only the step tells them apart.
            if (reach.intersects(kMiddleOfCut)) setFirstTongs();
            return;
        case Step::SecondTongs:
            if (reach.intersects(kMiddleOfCut)) setSecondTongs();
            return;
    }
}

void Noseview2::rubSpirit() {
    constexpr int kOpacityPerMove = 5;
    toolSounds().play("Cotton bud.mp3", 0.57f);
    // 5 divides 255, so the 51st move lands on exactly 255 and ends the step. A step of 10 would
    // go from 250 to 260, wrap round to 4 in the uint8_t and miss the end.
    spirit_->setOpacity(uint8_t(spirit_->opacity() + kOpacityPerMove));
    if (spirit_->opacity() < 255) return;
    audio().playEffect("Good one.mp3");
    dragTool().setPosition(kParked);
    finishStep(kNose);
}

// The knife is placed by its tip: {376, 770} less {-95, 180} puts the picture at {471, 590}, from
// where the tip reaches back to the top of the cut.
void Noseview2::layKnife() {
    // Its tip on the top of the cut.
    dragTool().setPosition(Vec2{376, 770} - kKnifeTip);
    // The stroke also gets the tip's height above the knife's position, 180, because the cut is
    // made at the tip and not at the point by which the picture is placed.
    cut_.lay(&dragTool(), kKnifeTip.y);
    // The cut runs down the nose: the arrow turns from the top of the wound to the way to draw.
    pointAt(kBesideTheCut, kPointsDown, Bounce::Down);
    CommonToolDone();
    remindOfArrow(kBesideTheCut, kPointsDown, Bounce::Down, kSteps[size_t(Step::Knife)].voice);
}

void Noseview2::strokeScene(Vec2 finger) { drawStroke(cut_, finger, "Cut.mp3"); }

void Noseview2::setFirstTongs() {
    // Not parked like the cotton bud: setSecondTongs moves this same sprite again.
    dragTool().setPosition({96, 639});
    audio().playEffect("twizzer sound.mp3");
    finishStep(kNose);
}

void Noseview2::setSecondTongs() {
    constexpr float kPause = 0.2f;
    constexpr Vec2 kSpread{10, 0};
    dragTool().setPosition({698, 644});
    audio().playEffect("twizzer sound.mp3");
    bursts().ResetParticle(false, {379, 613}, 0.1f);
    countFinishedTool();

    // After the same pause both pairs move 10 apart in 0.4 seconds, the first from x 96 to 86 and
    // the second from 698 to 708, while the cut changes its picture. The spread is over after 0.6
    // seconds, well within the 1.5 given to finishTreatment.
    dragTool(Step::FirstTongs).runAction(sequence(wait(kPause), moveBy(0.4f, -kSpread)));
    dragTool(Step::SecondTongs).runAction(sequence(wait(kPause), moveBy(0.4f, kSpread)));
    cutLine_->runAction(sequence(wait(kPause), ImageChangeAction::create("Noseview2_Imjury_2.png", 0.1f),
                                 ImageChangeAction::create("Noseview2_Imjury_3.png", 0.1f)));
    finishTreatment(1.5f);
}

// Replacing keeps the scene stack as deep as it was. Noseview4 later pops just once to reach the
// first scene, so a push here would bring the player back to the wrong one.
void Noseview2::Redirect() { director().replaceScene(Noseview3::createScene()); }

}  // namespace mira
