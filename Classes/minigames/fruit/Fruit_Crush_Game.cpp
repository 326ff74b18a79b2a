/*
 * Runs a round by timers and per-step tests. Once startPlay() has set the two throwing timers
 * going, every thrown sprite carries an action that compares its own place with `blade_`, the last
 * known finger position. The touch handlers only move `blade_` and draw the streak; the cutting
 * itself happens in the sprites' tests. A cut changes the score, sends parts flying and may start
 * a voice line, which the three voice flags keep from talking over one another. The clock, the
 * popups and the end of the round come from TimedRound.
 */
#include "minigames/fruit/Fruit_Crush_Game.h"

namespace mira {

struct Fruit_Crush_Game::Side {
    char letter;
    float direction;
    const char* burst;

    /// Of the half itself, or of its piece "1" or "2".
    std::string picture(int kind, const char* piece = "") const {
        // Kind 3 on the left side gives "p3_Fruit3_L.png" for the half and "p3_Fruit3_L1.png" for
        // its first piece.
        return formatText("p3_Fruit%d_%c%s.png", kind, letter, piece);
    }
};

namespace {

constexpr RoundRules kRules{
    .name = "Fruit_Crush_Game",
    .game = kFruitGame,
    .helpCard = "Fruit_Help_lvl3.png",
    .helpLine =
        "There is a food competition and you have to cut as many as food Items you can in least time.mp3",
    .locksCountDown = false,
    .scoreboard = {.y = 1051},
    .pauseButton = {684, 1042},
};

constexpr const char* kPraise[] = {"Awesome.mp3",      "Good Job.mp3", "Good.mp3",   "Great.mp3",
                                   "Mind Blowing.mp3", "Smart.mp3",    "Superb.mp3", "Very Good.mp3"};
constexpr const char* kCutSound = "fruit cut.mp3";

/// Fruit kinds count from 1.
constexpr int kFruitKinds = 11;
constexpr int kBomb = 13;
// Taken off the score, which nothing here keeps from going below 0.
constexpr int kBombCost = 3;
constexpr Size kCutBox{100, 100};
/// Or one stroke would cut the halves again at once.
constexpr float kFreshHalfSeconds = 0.2f;
/// The help card stays while the game is explained.
constexpr float kListeningSeconds = 3.5f;
constexpr float kBackgroundStretch = 1.3f;
constexpr float kStreakFade = 0.25f;

constexpr int kFruitZ = 50;
constexpr int kBombBurstZ = 100;
constexpr int kSprayZ = 200;
constexpr int kStreakZ = 500;

// Both ends can come up: for 260 and 360 it adds 0 to 100 to 260.
float wholeNumber(int least, int most) { return float(least + chance().below(most - least + 1)); }

// Each pair of moves cancels out and the last scale is the one init() sets, so the background ends
// as it began, after about 0.66 seconds.
ActionRef shake() {
    return sequence(scaleTo(0.1f, 1.05f, 1.35f), wait(0.1f),
                    repeat(sequence(moveBy(0.02f, {-10, -10}), moveBy(0.02f, {10, 10})), 9),
                    scaleTo(0.1f, 1, kBackgroundStretch));
}

}  // namespace

void Fruit_Crush_Game::init() {
    minigamenumber = kFruitGame;
    setScaleY(kSqueeze);
    background_ = createBackground(this, "p3_ipad.png");
    background_->setScaleY(kBackgroundStretch);
    bombBurst_ = AddParticle(this, "Bomb_Particle.plist", {}, true, false, kBombBurstZ);
    // Creates the pause button, stores the rules that showHelpCard() reads and enables touch, so
    // it has to come before all three of those are used or changed below.
    setUpRound(kRules);
    // The wait shows nothing. While it runs the button has an action, and isOnPauseButton() turns
    // presses down for these 6 seconds.
    pauseButton().runAction(wait(6));
    showHelpCard();
    openForPlay();

    Touch_Method(kListeningSeconds);
    // The end of a fade switches the dispatcher back on, so the layer keeps its own ears shut as well.
    DisableTouch();
    scheduleOnce(&Fruit_Crush_Game::EnableTouch, kListeningSeconds);
}

void Fruit_Crush_Game::Start_Vocal() { audio().playEffect(kRules.helpLine); }

// Throwing

void Fruit_Crush_Game::Fruits_Start() {
    // Both timers repeat until endRound() unschedules everything, with about five fruits to each
    // bomb.
    schedule(&Fruit_Crush_Game::fruitsDroppingEffect, 0.8f);
    schedule(&Fruit_Crush_Game::BombDroppingEffect, 4);
}

void Fruit_Crush_Game::fruitsDroppingEffect() {
    const int kind = 1 + chance().below(kFruitKinds);
    const float spin = wholeNumber(260, 360);
    throwUp(kind, chance().below(2) ? -spin : spin);
}

void Fruit_Crush_Game::BombDroppingEffect() {
    throwUp(kBomb, chance().between(-300, 300));
    Bomb_Vocal();
    // A second try, in case praise was still sounding at the first. If the first one went through,
    // this does nothing.
    scheduleOnce(&Fruit_Crush_Game::Bomb_Vocal, 0.3f);
}

// Starts and lands below the window, at y -200 and -249. The flight and the cutting test are
// separate actions of the same sprite, so removing it, whether cut or missed, ends both.
void Fruit_Crush_Game::throwUp(int kind, float spin) {
    const Vec2 from{wholeNumber(200, 800), -200};
    const Vec2 to{wholeNumber(200, 568), -249};
    const float seconds = chance().between(2, 3.5f);
    Sprite* thing = createSprite(this, getFormatedString("p3_MainFruit%d.png", kind), from, kFruitZ);
    thing->runAction(sequence(spawn(jumpTo(seconds, to, wholeNumber(900, 968), 1), rotateBy(seconds, spin)),
                              removeSelf()));
    thing->runAction(repeatForever(call([=, this] { collectionChecking(*thing, kind); })));
    audio().playEffect("throw.mp3");
}

// The swipe

bool Fruit_Crush_Game::onTouchBegan(Vec2 finger) {
    if (hasPopup()) return true;
    // Set for every touch without a popup, even one that only closes the help card. As the sprites
    // test themselves, a finger held still also cuts what flies into it.
    blade_ = finger;
    startStreak();
    return TimedRound::onTouchBegan(finger);
}

void Fruit_Crush_Game::onTouchMoved(Vec2 finger) {
    // A set `blade_` also means that startStreak() has run, so `streak_` can't be null below.
    if (!blade_ || hasPopup()) return;
    blade_ = finger;
    streak_->extendTo(finger);
}

void Fruit_Crush_Game::onTouchEnded(Vec2 finger) {
    blade_.reset();
    logTouch(finger);
}

bool Fruit_Crush_Game::isOnPauseButton(Vec2 finger) const {
    return !pauseButton().hasActions() && TimedRound::isOnPauseButton(finger);
}

void Fruit_Crush_Game::startStreak() {
    // Each touch gets a streak of its own, or the new one would be joined to the old by a line.
    // The old one stays just long enough to fade.
    if (streak_) streak_->runAction(sequence(wait(kStreakFade), removeSelf()));
    streak_ = addChild(make<MotionStreak>(kStreakFade, 0, 5, kWhite, "streak_image.png"), kStreakZ);
}

// Cutting

bool Fruit_Crush_Game::isUnderBlade(const Sprite& thing) const {
    // The box reaches 50 units each way: a fruit at {400, 500} is cut by a finger from 350 to 450
    // across and 450 to 550 up. The popup check matters because a finger may still be down when
    // one opens.
    return blade_ && !hasPopup() && Rect::around(thing.position(), kCutBox).contains(*blade_);
}

void Fruit_Crush_Game::collectionChecking(Sprite& whole, int kind) {
    if (!isUnderBlade(whole)) return;
    if (kind == kBomb) {
        cutBomb(whole);
    } else {
        cutFruit(whole, kind);
    }
    // Comes last, as the cuts read the sprite's position and rotation. It also ends the repeating
    // test, so a sprite is cut only once.
    whole.removeFromParent();
}

void Fruit_Crush_Game::cutFruit(const Sprite& fruit, int kind) {
    // Static, because the halves' tests keep a pointer to their side long after this call has
    // returned.
    static constexpr Side kLeft{.letter = 'L', .direction = -1, .burst = "Fruit_CuttingNew.plist"};
    static constexpr Side kRight{.letter = 'R', .direction = 1, .burst = "All_Fruit_Particle.plist"};

    scoreCut(kPoints);
    spray(kLeft.burst, kLeft.picture(kind), fruit.position());
    for (const Side* side : {&kLeft, &kRight}) {
        audio().playEffect(kCutSound);
        Sprite* half = splitOff(fruit, side->picture(kind), side->direction, 1.5f, -266);
        // The test belongs to the half it watches and goes when the half does, so the captured
        // pointer is not used after that.
        half->runAction(after(kFreshHalfSeconds, [=, this] {
            half->runAction(repeatForever(call([=, this] { collectionChecking1(*half, kind, *side); })));
        }));
    }
    praise();
}

// Works like collectionChecking(), but scores nothing, and the two pieces get no test and can't be
// cut further.
void Fruit_Crush_Game::collectionChecking1(Sprite& half, int kind, const Side& side) {
    if (!isUnderBlade(half)) return;
    audio().playEffect(kCutSound);
    spray(side.burst, side.picture(kind, "1"), half.position());
    splitOff(half, side.picture(kind, "1"), -1, 0.9f, -200);
    splitOff(half, side.picture(kind, "2"), 1, 0.9f, -200);
    half.removeFromParent();
}

void Fruit_Crush_Game::cutBomb(const Sprite& bomb) {
    scoreCut(-kBombCost);
    // One emitter serves every bomb. It is moved first, so that the restarted burst begins at this
    // one.
    bombBurst_->setPosition(bomb.position());
    bombBurst_->reset();
    audio().playEffect("bomb.mp3");
    background_->runAction(shake());
}

// Needs `blade_` to be set, which isUnderBlade() has checked for both callers. A bomb floats up as
// "-3".
void Fruit_Crush_Game::scoreCut(int points) {
    addPoints(points);
    floatPoints(points, *blade_, FloatingPoints::atOnce());
}

void Fruit_Crush_Game::spray(const char* burst, const std::string& picture, Vec2 at) {
    AddParticle(this, burst, at, false, true, kSprayZ)->setTexture(Texture::load(picture));
}

Ref<Sprite> Fruit_Crush_Game::splitOff(const Sprite& from, const std::string& picture, float direction,
                                       float dropSeconds, float floor) {
    const auto aside = [&](float distance) { return from.x() + direction * distance; };
    const Ref<Sprite> part = createSprite(this, picture, aside(10), from.y(), kFruitZ);
    part->setRotation(std::trunc(from.rotation()));
    part->runAction(sequence(spawn(jumpTo(0.33f, {aside(50), from.y()}, 50, 1), rotateBy(2, direction * 200),
                                   sequence(wait(0.32f), moveTo(dropSeconds, {aside(150), floor}))),
                             removeSelf()));
    return part;
}

// Voices

void Fruit_Crush_Game::praise() {
    // Two timers follow: after 1.7 seconds a bomb warning may be spoken again, but the next praise
    // waits the full 4.
    if (isVoiceBusy_ || isPraising_) return;
    isVoiceBusy_ = isPraising_ = true;
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset1, 1.7f);
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset, 4);
    audio().playEffect(kPraise[chance().below(std::size(kPraise))]);
}

void Fruit_Crush_Game::Bomb_Vocal() {
    // `hasWarnedOfBombs_` is never cleared, so the warning is given once a round. It yields to
    // praise that has just begun.
    if (isPraising_ || hasWarnedOfBombs_) return;
    isVoiceBusy_ = hasWarnedOfBombs_ = true;
    // Holds praise back for the 0.5-second wait and the 2 seconds given to the warning.
    scheduleOnce(&Fruit_Crush_Game::Vocal_Reset, 2.5f);
    runAction(sequence(wait(0.5f), SoundAction::create("Be careful with the bomb.mp3", 2)));
}

}  // namespace mira
