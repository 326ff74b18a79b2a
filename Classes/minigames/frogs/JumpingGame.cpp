/*
 * Makes the frog hop over and over while tilt readings shift it sideways and pull the river node
 * down. The hop is an endless action whose last step is CheckIntersect, so a landing is judged
 * once a hop and not in mid-air. update keeps the supply of plates going as the river sinks. A
 * miss leads to fall, which stops the hop and the tilt and ends the round two seconds later.
 */
#include "minigames/frogs/JumpingGame.h"

namespace mira {
namespace {

constexpr RoundRules kRules{
    .name = "JumpingGame",
    .game = kFrogGame,
    .helpCard = "Frog_Help_lvl3.png",
    .helpLine = "Tilt the phone to help the frog land on the ice.mp3",
    .scoreboard = {.y = 940,
                   .hasCaptions = false,
                   .time = {"Time: ", "Time : "},
                   .score = {"Score: ", "Score : "}},
    .pausePicture = "ViewClose.png",
    .pauseButton = {700, 940},
    .pulsesPauseButton = true,
    .pausePopupX = 0,
};

constexpr int kRiverZ = 2;
constexpr int kFrogZ = 3;
constexpr int kSplashZ = 5;

constexpr int kPlatesInPlay = 4;
constexpr float kFirstPlateY = 200;
constexpr float kPlateSpacing = 300;
constexpr Size kLandingBox{200, 240};
/// How far one reading of a full gravity moves things.
constexpr float kTiltReach = 50;
constexpr int kSplashFrames = 8;

std::vector<std::string> splashFrames() {
    std::vector<std::string> frames;
    for (int i = 1; i <= kSplashFrames; ++i)
        frames.push_back(getFormatedString("jumpingpig_water_%d.png", i));
    return frames;
}

}  // namespace

void JumpingGame::init() {
    background_ = createBackground(this, "Penguin_Jump_bg.png");
    AddWaterEffect();
    river_ = addChild(make<Node>(), kRiverZ);
    for (int i = 0; i < kPlatesInPlay; ++i) AddIcePlate();
    frog_ = createSprite(this, "Jumping_Frog.png", plates_.front()->position(), kFrogZ);

    setUpRound(kRules);
    demoClass::JOVPromotion_ShowHomeScreenPopup(false);
    demoClass::JOVPromotion_HideMoreButton();
    pauseButton().setScaleY(BtnScaleY);
    const Ref<Sprite> helpCard = showHelpCard();
    helpCard->setScaleY(kSqueeze);
    // The card is the leaf game's, and its own picture shows a tap.
    createSprite(helpCard, "Frog_Help_tilt.png", helpCard->contentSize().centre());
    openForPlay();
    scheduleUpdate();
}

void JumpingGame::Start_Vocal() { audio().playEffect(kRules.helpLine); }

void JumpingGame::AddWaterEffect() {
    AddParticle(background_, "waterWave.plist", kWindowCentre, false, false, 0);
}

void JumpingGame::AddIcePlate() {
    // Heights are in river coordinates: the first four plates lie at 200, 500, 800 and 1100, and
    // each later one goes 300 above the last, however far the river has sunk.
    const float y = plates_.empty() ? kFirstPlateY : plates_.back()->y() + kPlateSpacing;
    plates_.push_back(createSprite(river_, "Jumping_Leaef_1.png", chance().below(2) ? 200 : 500, y));
}

void JumpingGame::start_game() {
    dispatcher().setAccelerometerEnabled(true);
    setAccelerationEnabled(true);
    frog_->runAction(
        repeatForever(sequence(jumpBy(1.2f, {}, 200, 1), call(this, &JumpingGame::CheckIntersect))));
}

void JumpingGame::OnAcceleration(Acceleration reading) {
    // A negative y drops the whole reading, sideways part included, so the river can't run
    // backwards.
    if (reading.y < 0) return;
    if (frog_->x() > kWindow.width) frog_->setX(0);
    if (frog_->x() < 0) frog_->setX(kWindow.width);
    frog_->runAction(moveBy(0.1f, {reading.x * kTiltReach, 0}));
    river_->runAction(moveBy(0.1f, {0, -reading.y * kTiltReach}));
}

void JumpingGame::update() {
    // A plate that sinks below 0 stops counting for landings at once, but its sprite stays until
    // the next one leaves. One goes and one comes, so plates_ is never empty here.
    while (placeOf(*plates_.front()).y < 0) {
        if (leavingPlate_) leavingPlate_->removeFromParent();
        leavingPlate_ = plates_.front();
        plates_.pop_front();
        AddIcePlate();
    }
}

void JumpingGame::CheckIntersect() {
    audio().playEffect("jump.mp3");
    for (Sprite* plate : plates_) {
        // Boxes are 240 high and plates 300 apart, so no two overlap, and a frog between them
        // falls.
        if (!Rect::around(placeOf(*plate), kLandingBox).contains(frog_->position())) continue;
        plate->runAction(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
        return addPoints(kPoints);
    }
    fall();
}

void JumpingGame::fall() {
    logDebug("fall down");
    audio().playEffect("Pumkin fall in water Splash.mp3");
    // Has to come before the shrink below, because it clears the frog's actions and would cancel a
    // shrink already started.
    stopPlay();
    frog_->runAction(scaleTo(0.2f, 0.5f));
    frog_->setOpacity(150);
    frog_->setZOrder(0);

    const std::vector<std::string> frames = splashFrames();
    createSprite(this, frames.front(), frog_->position(), kSplashZ)
        ->runAction(sequence(animate(frames, 0.1f), removeSelf()));
    unscheduleAll();
    scheduleOnce(&JumpingGame::Navigation, 2);
}

void JumpingGame::stopPlay() {
    setAccelerationEnabled(false);
    frog_->stopAllActions();
}

void JumpingGame::onTouchEnded(Vec2 finger) {
    if (hasPopup()) return;
    // Names the base class version, because this class's own override always answers false.
    if (!isHelpShowing() && TimedRound::isOnPauseButton(finger)) pressPauseButton();
    logTouch(finger);
}

void JumpingGame::onBackKey() {
    stopAllActions();
    // Bypasses this class's override, which does no more than silence the effects.
    TimedRound::suspendPlay();
    returnToHub();
}

}  // namespace mira
