#include "levels/nose/Noseview3.h"

#include "levels/nose/Noseview4.h"

namespace mira {
namespace {

// clang-format off
constexpr NoseStep kSteps[] = {
    {.trayTool = "Noseview3_paneltool1.png", .rest = {390, 43}, .pulse = 0.3f,
     .dragTool = "Noseview3_movetool1.png", .reach = {-80, 50}, .arrow = {277, 640}},
    {.trayTool = "Noseview3_paneltool2.png", .rest = {379, 40}, .voice = "Apply the oinment.mp3", .pulse = 0.3f,
     .dragTool = "Noseview3_movetool2.png", .reach = {-140, -40}, .arrow = {287, 821}},
    {.trayTool = "Noseview3_paneltool3.png", .rest = {400, 43}, .voice = "Put a supporter.mp3", .pulse = 0.5f,
     .dragTool = "Noseview3_movetool3.png", .arrow = {469, 541}, .arrowRotation = kPointsLeft},
};

constexpr ToolPicture kNotices[] = {
    // The tweezers are long and slim, and only read as tweezers at the width of their card.
    {"Noseview3_paneltool1.png", {257, 683}, 0.42f},
    {"Noseview3_paneltool2.png", {510, 684}, 0.4f, 30},
    {"Noseview3_paneltool3.png", {252, 503}, 0.5f},
};

constexpr RewardRow kRewards[] = {
    {.picture = {"Noseview3_paneltool1.png", {204, 765}, 0.5f}, .coins = 30, .percent = 33},
    {.picture = {"Noseview3_paneltool2.png", {514, 767}, 0.4f}, .coins = 30, .percent = 33},
    {.picture = {"Noseview3_paneltool3.png", {196, 587}, 0.5f}, .coins = 30, .percent = 33},
};
// clang-format on

constexpr NosePlan kPlan{
    .name = "Noseview3",
    .openingLine = "Fix the bone with the help of twizzer.mp3",
    .layout = closeUpLayout(6, 7),
    .background = "Noseview3_bg.png",
    .dragToolZ = 6,
    .steps = kSteps,
    .notices = kNotices,
    .rewards = kRewards,
};

/// In the hand the tube's nozzle is this far from the finger, and so from the middle of its picture.
constexpr Vec2 kNozzleInHand{-140, -40};
/// Laid on the crack, the tube squeezes from here, turned so that it hangs down over her nose and not across
/// her shut right eye.
constexpr Vec2 kNozzleOnCrack{369, 853};
constexpr float kTubeTurn = 30;

constexpr int kBoneZ = 5;
constexpr Rect kTipOfNose{333, 511, 120, 120};
/// The bone is set by a push upwards of more than the one and less than the other.
constexpr float kLeastPush = 40;
constexpr float kMostPush = 80;

}  // namespace

Noseview3::Noseview3() : Creatable(kPlan) {}

void Noseview3::Create_PlayArea() {
    crack_ = createSprite(this, "Noseview_Crack.png", 350, 864, kBoneZ);
    crack_->setFlippedX(true);
    bone_ = createSprite(this, "Noseview_bone2.png", 344, 729, kBoneZ);
    bone_->setAnchor({0.5f, 1});
    bone_->setFlippedX(true);
    frontArm_ = createTweezerArm("Noseview3_part1.png", {331, 627}, kBoneZ);
    backArm_ = createTweezerArm("Noseview3_part2.png", {329, 629}, kBoneZ - 1);
    ointment_ = addChild(make<Ointment>(Vec2{379, 835}, Vec2{359, 788}, crack_), kBoneZ);
    ScaleInOutEffectCall();
}

Ref<Sprite> Noseview3::createTweezerArm(const char* file, Vec2 tip, int z) {
    Ref<Sprite> arm = createSprite(this, file, tip, z);
    arm->setAnchor({0.1f, 0.85f});
    arm->setVisible(false);
    return arm;
}

// Touches.

void Noseview3::useTool(const Rect& reach) {
    switch (step<Step>()) {
        case Step::Tweezers:
            if (reach.intersects(bone_->boundingBox())) gripBone();
            return;
        case Step::Tube:
            if (reach.intersects(crack_->boundingBox())) layTube();
            return;
        case Step::Supporter:
            if (reach.intersects(kTipOfNose)) putOnSupporter();
            return;
    }
}

void Noseview3::touchScene(Vec2 finger) {
    pushFrom_.reset();
    if (isBoneGripped_ && frontArm_->boundingBox().contains(finger)) {
        Tap_Sound();
        pushFrom_ = finger.y;
    }
    ointment_->touch(finger);
    if (ointment_->isRubbing()) hideRing();
}

void Noseview3::strokeScene(Vec2 finger) {
    if (pushFrom_) return pushBone(finger.y - *pushFrom_);
    if (ointment_->rub()) finishStep({419, 752});
}

void Noseview3::releaseScene() {
    pushFrom_.reset();
    ointment_->release();
}

// The steps.

void Noseview3::gripBone() {
    isBoneGripped_ = true;
    dragTool().setPosition(kParked);
    frontArm_->setVisible(true);
    backArm_->setVisible(true);
    // At the loose piece, to be slid up.
    constexpr Vec2 kBesideThePiece{374, 510};
    pointAt(kBesideThePiece);
    CommonToolDone();
    remindOfArrow(kBesideThePiece, kPointsRight, Bounce::DownLeft, kPlan.openingLine);
}

void Noseview3::pushBone(float rise) {
    if (rise <= kLeastPush || rise >= kMostPush) return;
    isBoneGripped_ = false;
    pushFrom_.reset();

    constexpr float kSeconds = 1;
    constexpr float kStraight = -15;
    bone_->runAction(rotateTo(kSeconds, kStraight));
    for (Sprite* arm : {frontArm_, backArm_})
        arm->runAction(sequence(rotateTo(kSeconds, kStraight), place(kParked)));
    audio().playEffect("Bone sliding.mp3");
    finishStepAfter(kSeconds);
}

void Noseview3::layTube() {
    dragTool().setRotation(kTubeTurn);
    const Vec2 nozzle = Transform::of({}, {kTubeTurn, kTubeTurn}, {1, 1}).applyToDirection(kNozzleInHand);
    squeezeTube(*ointment_, kNozzleOnCrack - nozzle);
}

void Noseview3::putOnSupporter() {
    dragTool().setPosition({369, 586});
    audio().playEffect("Nose support ply.mp3");
    bursts().ResetParticle(false, {400, 548}, 0.2f);
    countFinishedTool(std::nullopt);
    finishTreatment(1.5f);
}

void Noseview3::Redirect() { director().replaceScene(Noseview4::createScene()); }

}  // namespace mira
