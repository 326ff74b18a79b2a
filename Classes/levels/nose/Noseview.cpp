#include "levels/nose/Noseview.h"

#include "levels/nose/Noseview2.h"
#include "levels/treatment/SkeletonSprite.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"

namespace mira {
namespace {

/// Below her nose, pointing up at it, so that the arrow and the tools that follow it keep off her eyes.
constexpr Vec2 kArrow{379, 560};

// clang-format off
constexpr NoseStep kSteps[] = {
    {.trayTool = "Noseview_paneltool1.png", .rest = {378, 45}},
    {.trayTool = "Noseview_paneltool2.png", .rest = {379, 40}, .voice = "Oh ice bag.mp3", .pulse = 0.3f,
     .dragTool = "Noseview_paneltool2_1.png", .lift = {0, 60}, .reach = {0, 20}, .reachScale = 1.5f, .arrow = kArrow, .arrowRotation = kPointsUp, .arrowBounce = Bounce::Down},
    {.trayTool = "Noseview_paneltool3.png", .rest = {400, 43}, .voice = "Its xray time.mp3", .pulse = 0.5f,
     .dragTool = "Noseview_xray1.png", .lift = {0, 20}, .reach = {0, 20}, .reachScale = 1.5f, .arrow = kArrow, .arrowRotation = kPointsUp, .arrowBounce = Bounce::Down},
    {.trayTool = "Noseview_paneltool4.png", .rest = {403, 43}, .voice = "Needs an injection.mp3", .pulse = 0.5f,
     .dragTool = "noseview_injection1.png", .lift = {0, 20}, .reach = {130, -10}, .arrow = kArrow, .arrowRotation = kPointsUp, .arrowBounce = Bounce::Down},
    {.trayTool = "Noseview_paneltool5.png", .rest = {384, 38}, .voice = "Put the cloth around the nose.mp3", .pulse = 0.5f,
     .dragTool = "Noseview_paneltool5_2.png", .lift = {0, 60}, .reach = {0, 30}, .arrow = kArrow, .arrowRotation = kPointsUp, .arrowBounce = Bounce::Down},
};

constexpr ToolPicture kNotices[] = {
    {"Noseview_paneltool2.png", {257, 683}, 0.9f},
    {"Noseview_paneltool3.png", {510, 684}, 0.5f, 30},
    {"Noseview_paneltool4.png", {252, 503}, 0.4f},
    {"Noseview_paneltool5.png", {513, 508}, 0.6f},
    {"Noseview_Lamp.png", {259, 336}, 0.25f},
};

constexpr RewardRow kRewards[] = {
    {.picture = {"Noseview_paneltool2.png", {204, 765}, 0.9f}, .coins = 20, .percent = 20},
    {.picture = {"Noseview_paneltool3.png", {514, 767}, 0.5f, 30}, .coins = 20, .percent = 20},
    {.picture = {"Noseview_paneltool4.png", {196, 587}, 0.4f}, .coins = 20, .percent = 20},
    {.picture = {"Noseview_paneltool5.png", {515, 592}, 0.6f, 40}, .coins = 30, .percent = 20},
    {.picture = {"Noseview_Lamp.png", {222, 412}, 0.28f}, .coins = 20, .percent = 20},
};
// clang-format on

constexpr NosePlan kPlan{
    .name = "Noseview",
    .openingLine = "Remove her specs.mp3",
    .layout = {.hintZ = 49, .burstZ = 99, .noticeBurstZ = 102, .barZ = 102, .noticeZ = 101, .popupZ = 102},
    .background = "Noseview_Background_I_Pad_Size.png",
    .backgroundScaleY = 1.3f,
    .dragToolZ = 100,
    .steps = kSteps,
    .notices = kNotices,
    .rewards = kRewards,
};

/// Both a bone and the slot on it.
constexpr const char* kBruise = "Nose-Injury";
/// What she wears or suffers in other levels.
constexpr const char* kHiddenSlots[] = {"Googles-1",
                                        "lines_0000s_0000_Group-49",
                                        "lines_0000s_0001_Shape-26-copy-43",
                                        "lines_0000s_0002_Group-55",
                                        "lines_0000s_0003_Group-56",
                                        "dot-spot_Light",
                                        "dot-spot_Light2",
                                        "Pimpl_View"};

constexpr Vec2 kGlassesOnFace{378, 655};
/// The arrow points at her left lens.
constexpr Vec2 kBesideTheGlasses{209, 658};
/// Both lenses, and the arrow beside them.
constexpr Rect kGlassesTarget{150, 585, 390, 140};
constexpr int kLastPlungerPicture = 5;
/// Above the plunger's end, which lies below her cheek, so that the arrow stays clear of her eyes.
constexpr Vec2 kPlungerHint{150, 570};
/// Low on her right, beside her arm: taken from there, as every other tool is taken from below, the lamp
/// rises to her nose under her eye, not across it.
constexpr Vec2 kLampWaiting{640, 300};
/// It slides in from the right, above the tray that comes with it.
constexpr Vec2 kLampSlide{-500, 0};
/// Shining, its head lies beside her jaw, below her right eye, and its bowl faces her nose.
constexpr Vec2 kLampShining{627, 565};
/// Where it is held, on its neck, and where its light shines from, in the picture's own pixels.
constexpr Vec2 kLampAnchor{180.0f / 870, 0.5f};
constexpr Vec2 kLampLight{-2, 150};
/// Its bulb, in the picture's own pixels.
constexpr Vec2 kLampBulb{95, 105};

/// Where the last scene's plasters lie on her nose, from its bruise, top first: from between her eyes down to
/// the tip of her nose, as on her close-up there, which draws her nose longer.
constexpr Vec2 kPlastersOnNose[] = {{-1, 44}, {-1, 17}, {-1, -10}};
constexpr float kPlasterScale = 0.4f;

constexpr const char* kLampLine = "Drag the light.mp3";

/// The last scene's board shows these coins; they are paid here, where the bar stays in view.
constexpr int kClosingCoins = 120;
constexpr float kFarewellSeconds = 3;

}  // namespace

Noseview::Noseview() : Creatable(kPlan) {}

void Noseview::Create_PlayArea() {
    nosePlasters.clear();
    createSprite(this, "Noseview_Chair.png", 375, 366, 1);
    createGirl();

    // She wears the skeleton's glasses; this pair takes over when they come off.
    trayTool().setPosition(kGlassesOnFace);
    trayTool().setVisible(false);
    pointAt(kBesideTheGlasses, kPointsRight, Bounce::DownLeft, 1);

    lamp_ = createSprite(this, "Noseview_Lamp.png", kLampWaiting - kLampSlide, 6);
    lamp_->setAnchor(kLampAnchor);
    createSprite(lamp_, "Noseview_Light.png", kLampLight, -1);
    towel_ = createSprite(this, "Noseview_Towel2.png", 363, 600, 5);
    towel_->setVisible(false);

    scheduleUpdate();
}

void Noseview::remindOfFirstStep() {
    remindOfArrow(kBesideTheGlasses, kPointsRight, Bounce::DownLeft, kPlan.openingLine);
}

// Waiting beside her, the lamp shows little more than its head, and the ring goes round its bulb.
void Noseview::remindOfLamp() { remindOfRing(toLocal(lamp_->toWorld(kLampBulb)), kLampLine); }

// Mira.

void Noseview::createGirl() {
    girl_ = createSkeletonAnimation(this, "Girl.json", "Girl.atlas", 1, {362, 9}, 2);
    girl_->setAnimation(kGirlTrack, "Idle_Sad_EB", true);
    for (const char* slot : kHiddenSlots) HideSlot(girl_, slot);

    using Names = std::vector<std::string>;
    idle_ = addChild(make<IdleAnimator>(
        girl_,
        Names{"Lookaround_Sad", "Laugh", "Down", "Lookaround_Sad", "Lookaround_Happy", "Right", "Left"},
        Names{"Idle", "Idle_EB"}));
    scheduleOnce(&Noseview::start_animation, 7);
}

void Noseview::react(const char* animation) {
    idle_->stop();
    // Calming down starts the idling, and nothing else may while she reacts.
    unschedule(&Noseview::start_animation);
    girl_->setAnimation(kGirlTrack, animation, true);
}

void Noseview::showTreated() {
    HideSlot(girl_, "Googles");
    if (Slot* bruise = girl_->findSlot(kBruise)) bruise->alpha = 0;
    const size_t count = std::min(nosePlasters.size(), std::size(kPlastersOnNose));
    for (size_t i = 0; i < count; ++i) {
        const Ref<SkeletonSprite> plaster = SkeletonSprite::create(nosePlasters[i], girl_);
        if (!plaster) continue;
        plaster->AttachBone(kBruise, kPlastersOnNose[i].x, kPlastersOnNose[i].y);
        plaster->CanUpdateScaling(false);
        plaster->setScale(kPlasterScale);
    }
}

void Noseview::calmDown() {
    crying_.stop();
    isFeelingIce_ = false;
    girl_->setAnimation(kGirlTrack, "Idle", false);
    idle_->start();
}

// Touches.

void Noseview::touchScene(Vec2 finger) {
    if (step<Step>() == Step::Glasses && !trayTool().isVisible() && kGlassesTarget.contains(finger)) {
        takeOffGlasses();
    } else if (plunger_ > 0 && !dragTool().hasActions() && dragTool().boundingBox().contains(finger)) {
        pushPlunger();
    } else if (lampState_ != Lamp::OutOfPlay && lamp_->boundingBox().contains(finger)) {
        pickUpLamp(finger);
    }
}

void Noseview::useTool(const Rect& reach) {
    if (step<Step>() == Step::IceBag) {
        const Bone* bone = girl_->findBone(kBruise);
        nose_ = bone ? toLocal(girl_->toWorld(bone->worldPosition())) : kNose;
    }
    if (!reach.contains(nose_)) return;
    switch (step<Step>()) {
        case Step::Glasses: return;
        case Step::IceBag: return coolBruise();
        case Step::XRay: return takeXRay();
        case Step::Injection: return placeInjection();
        case Step::Cloth: return layCloth();
    }
}

void Noseview::strokeScene(Vec2 finger) {
    if (lampState_ != Lamp::Held) return;
    lamp_->setPosition(finger);
    HideUI();
    if (hitSpot(finger + Vec2{-40, 0}, 2).contains(nose_)) shineLamp();
}

void Noseview::dropTool() {
    NoseScene::dropTool();
    if (step<Step>() == Step::IceBag || step<Step>() == Step::Injection) calmDown();
}

void Noseview::releaseScene() {
    if (lampState_ != Lamp::Held) return;
    lampState_ = Lamp::Waiting;
    lamp_->runAction(moveTo(0.3f, kLampWaiting));
    pulse(lamp_, 0.3f);
    Touch_Method(0.6f);
}

// The steps.

void Noseview::takeOffGlasses() {
    Tap_Sound();
    HideSlot(girl_, "Googles");
    stepDone();
    hideArrow();
    voice().say("Good job.mp3");
    trayTool().setVisible(true);
    trayTool().runAction(
        sequence(moveTo(kSlideSeconds, kSteps[0].rest), wait(0.5f), call(this, &Noseview::ToolExit)));
}

void Noseview::coolBruise() {
    constexpr float kFadePerMove = 0.05f;
    toolSounds().play("Ice bag.mp3", 0.57f);
    if (!std::exchange(isFeelingIce_, true)) react("Icepack");

    if (Slot* bruise = girl_->findSlot(kBruise)) {
        bruise->alpha -= kFadePerMove;
        if (bruise->alpha >= kFadePerMove) return;
        bruise->alpha = 0;
    }
    audio().playEffect("Good job.mp3");
    calmDown();
    dragTool().setPosition(kParked);
    finishStep(kNose);
}

void Noseview::takeXRay() {
    dragTool().setPosition({378, 645});
    dragTool().runAction(sequence(animate({"Noseview_xray1.png", "Noseview_xray2.png", "Noseview_xray1.png",
                                           "Noseview_xray2.png", "Noseview_xray3.png"},
                                          0.5f),
                                  wait(1), moveBy(0.1f, {-1000, 0})));
    audio().playEffect("x-ray finding.mp3");
    playLater(2, "Oh bone seems to be broken.mp3", 2.35f);
    finishStepAfter(3.5f);
}

void Noseview::placeInjection() {
    plunger_ = 1;
    dragTool().runAction(sequence(moveTo(0.2f, {205, 644}), moveTo(1, {222, 644})));
    hideArrow();
    pointAt(kPlungerHint, kPointsDown, Bounce::Up, 1.2f);
    remindOfArrow(kPlungerHint, kPointsDown, Bounce::Up, kSteps[size_t(Step::Injection)].voice);
    playLater(2, "Be careful.mp3", 1.02f);
    CommonToolDone();
    react("Cry");
    crying_.say("Girl_Cry.mp3");
}

void Noseview::pushPlunger() {
    if (plunger_++ == 1) audio().playEffect("Ouch.mp3");
    dragTool().setImage(getFormatedString("noseview_injection%d.png", plunger_));
    audio().playEffect("Injection.mp3");
    if (plunger_ < kLastPlungerPicture) return;

    constexpr float kLinger = 0.5f;
    plunger_ = 0;
    dragTool().runAction(sequence(wait(kLinger), place(kParked)));
    finishStepAfter(kLinger);
    calmDown();
}

void Noseview::ToolEntry() {
    NoseScene::ToolEntry();
    if (step<Step>() == Step::Cloth) lamp_->runAction(moveBy(kSlideSeconds, kLampSlide));
}

void Noseview::layCloth() {
    dragTool().setPosition(kParked);
    towel_->setVisible(true);
    audio().playEffect("Cloth put on nose.mp3");
    hideArrow();
    bursts().ResetParticle(false, kNose, 0.1f);
    countFinishedTool(0.1f);
    CommonToolDone();

    lampState_ = Lamp::Waiting;
    pulse(lamp_, 0.5f);
    instruct(kLampLine, 0.1f);
    remindOfLamp();
}

void Noseview::pickUpLamp(Vec2 finger) {
    Tap_Sound();
    lampState_ = Lamp::Held;
    hideRing();
    lamp_->stopAllActions();
    lamp_->setScale(1);
    lamp_->setPosition(finger);
    pointAt(kArrow, kPointsUp, Bounce::Down);
}

void Noseview::shineLamp() {
    lampState_ = Lamp::OutOfPlay;
    lamp_->setPosition(kLampShining);
    audio().playEffect("Light.mp3");
    bursts().ResetParticle(false, kNose, 0.5f);
    countFinishedTool(0.5f);
    finishTreatment(0.5f);
}

// Handing over, and coming back.

void Noseview::Redirect() {
    // Covered, this scene stands still. Whatever is left showing or pending now would greet the player at the
    // end.
    unscheduleAll();
    scheduleUpdate();
    stopAllActions();
    idle_->stop();
    crying_.stop();
    clearTools();
    stepDone();
    hideArrow();
    for (Node* leftover : std::initializer_list<Node*>{lamp_, towel_, &rewardBoard()}) {
        leftover->stopAllActions();
        leftover->setScale(0);
    }
    director().pushScene(Noseview2::createScene());
}

void Noseview::update() {
    if (Is_viewdone != 1) return;
    Is_viewdone = 0;
    unscheduleUpdate();
    phase_complete();
    Touch_Method(kFarewellSeconds);
    scheduleOnce(&Noseview::GotoLevel, kFarewellSeconds);
    bar().update_coin(kClosingCoins);
    showTreated();
    girl_->setAnimation(kGirlTrack, "Laugh", false);
}

void Noseview::phase_complete() {
    Touch_Disable();
    bursts().ResetParticle(true, {}, 0.5f);
}

void Noseview::GotoLevel() { travelTo(LevelScreen::createScene(), 1); }

}  // namespace mira
