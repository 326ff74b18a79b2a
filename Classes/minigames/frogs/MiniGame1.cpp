/*
 * Turns taps into jumps across the river. onPlayTouch checks a tap against the far bank and the
 * leaves in reach, and takes the rest for water; chooseLeaf pays the points and acts on the kind
 * of leaf, and jumpOnto moves the frog while the river scrolls. frogState_ ties this together:
 * update checks the leaf under the frog only while it sits, and taps are ignored once it has
 * fallen or is home. A fall and a safe arrival both leave time for their animation before the
 * round ends.
 */
#include "minigames/frogs/MiniGame1.h"

namespace mira {
namespace {

constexpr RoundRules kRules{
    .name = "MiniGame1",
    .game = kFrogGame,
    .helpCard = "Frog_Help_lvl3.png",
    .helpLine = "Craby the frog wants to save his baby Help him cross the river by jumping on the leaves.mp3",
    .scoreboard = {.y = 1081.8f},
    .pauseButton = {700, 1092},
    .pulsesPauseButton = true,
    .backKeyStopsMoves = false,
};

constexpr const char* kPraise[] = {"Appr1.mp3", "Appr2.mp3", "Superb.mp3", "Wow.mp3", "Yes.mp3"};

constexpr Vec2 kBankSlide{0, -500};
constexpr Vec2 kHome{384, 850};
constexpr float kSettleSeconds = 0.3f;
constexpr int kBonusSeconds = 4;
constexpr int kWarningSeconds = 5;

ActionRef leap(float seconds, Vec2 to) { return easeSineOut(jumpTo(seconds, to, 150, 1)); }

ActionRef soundAfter(float delay, const char* file, float seconds) {
    return sequence(wait(delay), SoundAction::create(file, seconds));
}

}  // namespace

void MiniGame1::init() {
    minigamenumber = kFrogGame;
    setScaleY(kSqueeze);
    background_ = createBackground(this, "MiniGame3_backg.png");
    background_->setScaleY(1.26f);
    AddWaterEffect();
    Create_PlayArea();
    setUpRound(kRules);
    showHelpCard();
    openForPlay();
    scheduleUpdate();
}

void MiniGame1::AddWaterEffect() {
    AddParticle(background_, "waterWave.plist", kWindowCentre, false, false, 0);
}

void MiniGame1::Create_PlayArea() {
    river_ = addChild(make<River>());
    nearBank_ = createSprite(this, "MiniGame3_BlockDown.png", {384, 38});
    farBank_ = createSprite(this, "MiniGame3_BlockUp.png", {384, 1370});
    for (Sprite* bank : {nearBank_, farBank_}) bank->setScaleY(1.55f);
    splash_ = AddParticle(this, "splashSanta.plist", {}, true, false, 0);
    frog_ = createSprite(this, "Jumping_Frog.png", {384, 55}, 1);
    landingPuff_ =
        AddParticle(frog_, "leavesOnGround3.plist", {frog_->contentSize().centre().x, 0}, false, false, -1);
}

void MiniGame1::Start_Vocal() { audio().playEffect(kRules.helpLine); }

bool MiniGame1::onTouchBegan(Vec2 finger) {
    // Stored before the base class handles the touch, since a fall set off by that touch leaps to
    // touchPoint_.
    touchPoint_ = finger;
    return TimedRound::onTouchBegan(finger);
}

void MiniGame1::onTouchMoved(Vec2 finger) { touchPoint_ = finger; }

void MiniGame1::onTouchEnded(Vec2 finger) {
    touchPoint_ = finger;
    TimedRound::onTouchEnded(finger);
}

bool MiniGame1::onPlayTouch(Vec2 finger) {
    if (frogState_ == Frog::Fallen || frogState_ == Frog::Home) return true;
    if (river_->jumps() == River::kRows && farBank_->boundingBox().contains(finger)) {
        jumpHome();
    } else if (const Leaf* leaf = river_->leafInReach(finger)) {
        // After n jumps the frog sits on row n - 1 and may go on to row n. A tap on its own leaf
        // does nothing, and doesn't count as a tap on the water.
        if (leaf->row == river_->jumps()) chooseLeaf(*leaf, finger);
    } else {
        SantaFallInWater(finger, frog_->position());
    }
    return true;
}

void MiniGame1::update() {
    river_->recycleLeaves();
    // A shrinking leaf drops the frog as soon as its scale leaves 1. The state stays Jumping for
    // 0.3 seconds after a jump begins, so a leaf that is still growing back has that long to reach
    // full size.
    if (frogState_ == Frog::Sitting && currentLeaf_ && currentLeaf_->sprite->scale() != 1) {
        currentLeaf_ = &river_->leafBefore(*currentLeaf_);
        SantaFallInWater(frog_->position(), currentLeaf_->sprite->position());
    }
}

// Jumping

void MiniGame1::chooseLeaf(const Leaf& leaf, Vec2 finger) {
    TapSound();
    // Points are paid for every kind, even for a sinking leaf that drops the frog in the water.
    addPoints(kPoints);
    floatPoints(kPoints, finger, FloatingPoints::after(0.5f));
    switch (leaf.kind) {
        case Leaf::Kind::Sinking:
            leaf.sprite->runAction(sequence(wait(0.2f), hide()));
            return SantaFallInWater(finger, frog_->position());
        case Leaf::Kind::TimeBonus: takeTimeBonus(leaf); break;
        case Leaf::Kind::Plain:
        case Leaf::Kind::Shrinking:
            Playvocal();
            DisableTouch();
            scheduleOnce(&MiniGame1::EnableTouch, kSettleSeconds);
            break;
    }
    jumpOnto(leaf);
}

void MiniGame1::jumpOnto(const Leaf& leaf) {
    // No leaf yet means this is the first jump, which sets the near bank moving and the hidden
    // clock going.
    if (!currentLeaf_) {
        nearBank_->runAction(moveBy(0.3f, kBankSlide));
        schedule(&MiniGame1::CounterClock, 1);
    }
    currentLeaf_ = &leaf;
    river_->countJump();
    // The frog stays on the leaf it reached, and falls only when that leaf shrinks away.
    if (river_->jumps() == River::kRows) farBank_->runAction(moveBy(0.2f, kBankSlide));

    // After a bonus leaf the next tap may come in mid-air, and two jumps would add up to a place off the
    // leaf.
    frog_->stopAllActions();
    frogState_ = Frog::Jumping;
    // The target height is fixed, because the leaf itself may still be on its way: from the second
    // jump on it slides from 800 to 500 in the same 0.2 seconds.
    frog_->runAction(leap(0.2f, {leaf.sprite->x(), River::kFrogY}));
    frog_->runAction(after(kSettleSeconds, [this] { frogState_ = Frog::Sitting; }));
    runAction(soundAfter(0.15f, "Jump tap.mp3", 0.34f));
    landingPuff_->setVisible(false);
    scheduleOnce(&MiniGame1::setparticle, 0.1f);
}

void MiniGame1::setparticle() {
    landingPuff_->setVisible(true);
    landingPuff_->reset();
}

void MiniGame1::takeTimeBonus(const Leaf& leaf) {
    say("Time Increase.mp3");
    leaf.clockBadge->runAction(sequence(wait(0.2f), hide()));
    const Ref<Sprite> clock = createSprite(this, kClockPicture, leaf.sprite->position());
    clock->setVisible(false);
    clock->runAction(
        sequence(wait(0.2f), show(), spawn(moveTo(0.2f, {60, 850}), scaleTo(0.2f, 0)), removeSelf()));
    scheduleOnce(&MiniGame1::addExtratime, 0.2f);
}

// The bonus goes to the visible clock alone; hiddenSeconds_ is left as it is.
void MiniGame1::addExtratime() { addSeconds(kBonusSeconds); }

void MiniGame1::Playvocal() {
    // The two-second wait that say puts on background_ serves as a busy flag, so praise for quick
    // jumps is skipped. The time bonus calls say directly and cuts in.
    if (!background_->hasActions()) say(kPraise[chance().below(std::size(kPraise))]);
}

void MiniGame1::say(const std::string& line) {
    background_->runAction(wait(2));
    audio().stopEffect(praise_);
    praise_ = audio().playEffect(line);
}

// The ends of the round

void MiniGame1::jumpHome() {
    frogState_ = Frog::Home;
    frog_->stopAllActions();
    frog_->runAction(spawn(leap(0.4f, kHome), scaleTo(0.4f, 0.85f)));
    // Keeps the hidden clock from failing the round in the second before LevelCompleted.
    unschedule(&MiniGame1::CounterClock);
    scheduleOnce(&MiniGame1::LevelCompleted, 1);
}

// The frog leaps to where the finger last touched, wherever it falls from.
void MiniGame1::SantaFallInWater(Vec2 splash, Vec2 respawnPoint) {
    frogState_ = Frog::Fallen;
    respawnPoint_ = respawnPoint;
    splash_->setPosition(splash);
    frog_->stopAllActions();
    frog_->runAction(spawn(leap(0.2f, touchPoint_), easeSineOut(scaleTo(0.2f, 0))));
    // The splash starts as the 0.2-second leap ends. The frog has shrunk to nothing by then, and
    // RegenrateSanta brings it back at 0.6.
    scheduleOnce(&MiniGame1::setFallParticle, 0.2f);
    scheduleOnce(&MiniGame1::RegenrateSanta, 0.6f);

    audio().stopEffect(praise_);
    runAction(soundAfter(0.15f, "Fall in Water.mp3", 1.41f));
    runAction(soundAfter(0.2f, "Ooops.mp3", 1.41f));
    Touch_Method(2);
    scheduleOnce(&MiniGame1::game_over, 2);
}

/// The round is lost, but the child sees that the frog is all right.
void MiniGame1::RegenrateSanta() {
    frog_->setScale(1);
    frog_->setPosition(respawnPoint_);
    frog_->runAction(blink(0.3f, 3));
}

void MiniGame1::CounterClock() {
    // Ticks from 5 down to 0, and the round ends at 0.
    if (--hiddenSeconds_ <= kWarningSeconds) audio().playEffect("Timer.mp3");
    if (hiddenSeconds_ <= 0) LevelFailed();
}

}  // namespace mira
