/*
 * Stages the title screen, which shrinks from double size while hearts, girl, stars and play
 * button come in on timed actions, with touches off for the first five seconds. After that a tap
 * on the play button leads to the level map, and a tap on the girl makes her dance. Waits run on
 * the background and on the girl serve as timers: while one lasts, the back key or a further tap
 * on her is ignored.
 */
#include "menus/MainScreen.h"

#include "menus/LevelScreen.h"
#include "menus/TallScreen.h"
#include "menus/Travel.h"
#include "shell/ParticleSetup.h"

namespace mira {
namespace {

// A heart flies from Mira's hand by way of `via` to `rest`. The place of its row also picks its
// picture, so moving a row changes which heart flies there.
struct Heart {
    Vec2 via;
    Vec2 rest;
    float scale = 1;
    float tilt = 0;
};

/// Behind Mira, so that the hearts that cross her on their way up never cover her face.
constexpr int kHeartsZ = 1;

constexpr Vec2 kMirasHand{338, 281};
constexpr Heart kHearts[] = {
    {.via = {280, 688}, .rest = {280, 1029}},
    {.via = {99, 733}, .rest = {125, 879}, .scale = 0.5f, .tilt = 20},
    {.via = {705, 405}, .rest = {705, 542.2f}},
    {.via = {642, 860}, .rest = {648, 1011.6f}, .scale = 0.5f, .tilt = 25},
    {.via = {300, 616}, .rest = {300, 762}},
    {.via = {346, 550}, .rest = {346, 696}},
    {.via = {281, 480}, .rest = {281, 670}},
    {.via = {325, 408}, .rest = {325, 598}},
};

constexpr Vec2 kStars[] = {{135, 900}, {316, 850}, {547, 924}, {452, 813}, {232, 831}, {459, 867}};

constexpr int kGirlTrack = 1;
constexpr float kBlinkInterval = 10;
constexpr float kIntroSeconds = 5;

}  // namespace

void MainScreen::init() {
    logDebug("Checking..1");
    announce("MainScreen");
    logDebug("Checking..2");
    logDebug("id is..........%d", LanguageID);
    isMainScreen = true;
    LanguageID = kEnglish;

    background_ = squeezeOver(*this, "MS_BG.png");
    background_->runAction(wait(2.85f));
    createHearts();
    createGirl();
    createStars();
    createPlayButton();
    createSettings();

    setScale(2);
    runAction(sequence(wait(0.2f), scaleTo(0.5f, 1, kMenuSqueeze)));
    scheduleOnce(&MainScreen::ButtonIdelEffect, 0.3f);
    scheduleOnce(&MainScreen::ShowPopup, 1.6f);
    scheduleOnce(&MainScreen::Starting_allEffect, 6);
    openForPlay();
    Touch_Method(kIntroSeconds);
}

void MainScreen::createHearts() {
    int number = 0;
    for (const Heart& row : kHearts) {
        const Ref<Sprite> heart =
            createSprite(this, getFormatedString("heart_size_%d.png", ++number), kMirasHand, kHeartsZ);
        heart->setOpacity(0);
        heart->setScale(row.scale);
        heart->setRotation(row.tilt);
        // The fade of 1.2 seconds runs alongside the move of 1.5, so a heart comes to rest after
        // 2.3 + 1.5 + 1.5 = 5.3 seconds.
        heart->runAction(
            sequence(wait(2.3f), spawn(fadeIn(1.2f), moveTo(1.5f, row.via)), moveTo(1.5f, row.rest)));
        if (!firstHeart_) firstHeart_ = heart;
    }
}

// Depth 2 puts her in front of the hearts at 1 and behind the play button at 3.
void MainScreen::createGirl() {
    girl_ = createSkeletonAnimation(this, "character.json", "character.atlas", 0.8f,
                                    {288, -4 - 2 * I5_Height}, 2);
    girl_->setAnimation(kGirlTrack, "Idle", true);
    PrintAllAnimation(girl_);
    schedule(&MainScreen::RandomanimationGirl1, kBlinkInterval);
}

void MainScreen::createStars() {
    float pause = 0;
    for (const Vec2 position : kStars) {
        const Ref<Sprite> star = createSprite(this, "night1111.png", position);
        star->setOpacity(0);
        pause += 1.5f;
        star->runAction(repeatForever(sequence(wait(pause), fadeIn(1), rotateBy(1, 360), fadeOut(1))));
    }
}

void MainScreen::createPlayButton() {
    play_ = createSprite(this, "MS_play.png", {356, 129 - 2 * I5_Height}, 3);
    play_->setScale(0);
    play_->runAction(sequence(wait(1), easeBounceOut(scaleTo(1, 1))));
}

void MainScreen::ButtonIdelEffect() {
    play_->runAction(repeatForever(
        sequence(wait(1), scaleTo(1, 0.9f, BtnScaleY - 0.1f), scaleTo(0.2f, 1, BtnScaleY), wait(1.5f))));
    animateSettings();
}

// Replaces the running loop with a single blink and queues the idle loop behind it, without which
// she would not go back to idling.
void MainScreen::RandomanimationGirl1() {
    girl_->setAnimation(kGirlTrack, "Idle_EB", false);
    girl_->addAnimation(kGirlTrack, "Idle", true);
}

void MainScreen::Start_Vocal() {
    audio().playMusic("main music.mp3");
    logDebug("ADSHJ-------------+++++++");
}

void MainScreen::ShowPopup() {
    demoClass::JOVPromotion_ShowHomeScreenPopup(true);
    ShowMoreApp();
}

bool MainScreen::onTouchBegan(Vec2 finger) {
    if (isMultiLanguagePopupOpen) return true;
    if (play_->boundingBox().contains(finger)) pressPlay();
    if (girl_->boundingBox().contains(finger) && !girl_->hasActions()) tickleGirl();
    return true;
}

void MainScreen::onBackKey() {
    if (background_->hasActions()) return;
    background_->runAction(wait(kHostRestSeconds));
    demoClass::getInstance();
}

void MainScreen::pressPlay() {
    Touch_Disable();  // Until the iris has opened on the map.
    // Has to come before the map is scheduled below, which it would cancel too. It also drops a
    // home screen popup or a blink that is still waiting.
    unscheduleAll();
    audio().stopAllEffects();
    demoClass::JOVPromotion_HideMoreButton();
    play_->runAction(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1)));
    addChild(ParticleSetup::create(), 100)->ResetParticle(false, play_->position(), 0);
    scheduleOnce(&MainScreen::ReplaceScene, 0.4f);
}

void MainScreen::tickleGirl() {
    girl_->runAction(wait(5));
    // Drops what is playing or queued, so that her dance starts at once. Three steps and one idle
    // round follow each other, and then Idle_EB loops until the next blink sets a new animation.
    girl_->clearTracks();
    girl_->setAnimation(kGirlTrack, "Proposal_Step_1", false);
    for (const char* next : {"Proposal_Step_2", "Proposal_Step_3", "Idle"})
        girl_->addAnimation(kGirlTrack, next, false);
    girl_->addAnimation(kGirlTrack, "Idle_EB", true);
    audio().playEffect("Proposal_Laugh.mp3");

    // The next blink must not cut her dance short.
    unschedule(&MainScreen::RandomanimationGirl1);
    // Counts the 10 seconds afresh: after a tap 9 seconds into the old interval, she would
    // otherwise blink 1 second into the dance.
    schedule(&MainScreen::RandomanimationGirl1, kBlinkInterval);
}

void MainScreen::ReplaceScene() { travelTo(LevelScreen::createScene(), 1.5f); }

}  // namespace mira
