/*
 * Keeps the girl moving on one animation track, with a timer that brings the next fidget. Moods
 * queue several clips through play(), while reactions replace the track at once through react().
 * The timer would cut into either, so most calls stop it or start it afresh with a delay that
 * suits the clip. painActive_ holds back repeated reports of pain until toRest(), toNormal() or
 * relax() clears it.
 */
#include "levels/hand/Patient.h"

#include "levels/treatment/IdleAnimator.h"

namespace mira::hand {
namespace {

constexpr float kFidgetSeconds = 5;
constexpr const char* kSad = "Idle_Sad";
constexpr const char* kSadBlink = "Idle_Sad_EB";

// In the middle, and at full size, her face would be hidden by her own hand.
constexpr Vec2 kBesideHerHand{212, 98};
constexpr float kSeatedBackScale = 0.88f;
constexpr Vec2 kMiddle{384, 2};

/// The close-up stands in for these.
constexpr const char* kRaisedArmSlots[] = {"forearm-r", "hand-r"};

/// The skeleton also carries the mishaps of the other levels.
constexpr const char* kOtherLevelsSlots[] = {"Googles",
                                             "Googles-1",
                                             "lines_0000s_0000_Group-49",
                                             "lines_0000s_0001_Shape-26-copy-43",
                                             "lines_0000s_0002_Group-55",
                                             "lines_0000s_0003_Group-56",
                                             "Pimpl_View",
                                             "Pimple_1",
                                             "Pimple_2",
                                             "Pimple_3",
                                             "Pimple_4",
                                             "Nose-Injury",
                                             "Nose-Injury_2",
                                             "dot-spot_Light",
                                             "dot-spot",
                                             "dots"};

}  // namespace

Patient::Patient() : girl_(createSkeletonAnimation(this, "Girl.json", "Girl.atlas", 1, kBesideHerHand, 0)) {
    girl_->setScale(kSeatedBackScale);
    for (const char* slot : kRaisedArmSlots) HideSlot(girl_, slot);
    for (const char* slot : kOtherLevelsSlots) HideSlot(girl_, slot);
    girl_->setAnimation(kGirlTrack, kSad, true);
    fidgetAfter(kFidgetSeconds);
}

// The clips play once each, in order. Without the clear they would queue behind whatever is
// playing.
void Patient::play(std::initializer_list<const char*> animations) {
    girl_->clearTrack(kGirlTrack);
    for (const char* animation : animations) girl_->addAnimation(kGirlTrack, animation, false);
}

// `seconds` is the wait for the first fidget only; later ones come every kFidgetSeconds. After a
// flinch that means 0.93 s, then 5.93 s.
void Patient::fidgetAfter(float seconds) {
    holdStill();
    schedule(&Patient::idel_aniamtion, kFidgetSeconds, kForever, seconds);
}

// Moods

void Patient::idel_aniamtion() {
    if (chance().below(3) == 1) return play({"Lookaround_Sad", kSad, kSadBlink});
    normal_animation();
}

void Patient::normal_animation() { play({kSad, kSadBlink, kSad}); }

void Patient::happy_animation() {
    constexpr const char* kOpenings[] = {"Idle_Happy", "Lookaround_Happy", "Right", "Left"};
    play({kOpenings[chance().below(std::ssize(kOpenings))], "Idle_Happy_EB", "Idle_Happy"});
}

void Patient::laugh_animation() {
    girlVoice_.say("Girl_Laugh.mp3");
    play({chance().below(2) == 0 ? "Laugh" : "Laugh_EB"});
}

void Patient::toRest() {
    painActive_ = false;
    play({kSad});
    fidgetAfter(lengthOf(kSad));
}

void Patient::toNormal() {
    painActive_ = false;
    normal_animation();
    // Three clips were queued, and the wait takes each to be as long as kSad: if that lasted 2 s,
    // the next fidget would come after 6 s.
    fidgetAfter(3 * lengthOf(kSad));
}

// The happy clips have a timer of their own, which holdStill() doesn't stop; rejoice() and
// takeBow() end it with unscheduleAll().
void Patient::cheerUp() {
    holdStill();
    unschedule(&Patient::happy_animation);
    schedule(&Patient::happy_animation, kFidgetSeconds, kForever, lengthOf("Laugh_EB"));
}

void Patient::rejoice() {
    // This has to come before the laugh is scheduled, or it would cancel that too.
    unscheduleAll();
    scheduleOnce(&Patient::laugh_animation, 1);
}

void Patient::takeBow() {
    constexpr float kSeconds = 0.5f;
    unscheduleAll();
    for (const char* slot : kRaisedArmSlots) ShowSlot(girl_, slot);
    react("Idle_Happy", true);
    girl_->runAction(easeSineOut(spawn(moveTo(kSeconds, kMiddle), scaleTo(kSeconds, 1))));
}

// Pain

void Patient::react(const std::string& animation, bool loop) {
    girl_->setAnimation(kGirlTrack, animation, loop);
}

void Patient::shiver() {
    react("Tube_Use", false);
    girlVoice_.say("Girl_Tube_Use.mp3");
    holdStill();
    schedule(&Patient::idel_aniamtion, lengthOf("Tube_Use"));
}

void Patient::flinch() {
    girlVoice_.stop();
    react("Pain_2", false);
    fidgetAfter(0.93f);
}

void Patient::suffer(const std::string& animation, const std::string& voice) {
    // Drags can report the same pain at every move; without this the clip would start over each
    // time. The flag is left for whimper() to set, since whimper() would stay silent if it were
    // already up.
    if (painActive_) return;
    holdStill();
    react(animation, true);
    whimper(voice);
}

void Patient::whimper(const std::string& voice) {
    if (painActive_) return;
    painActive_ = true;
    girlVoice_.say(voice);
}

// No fidget is scheduled here. After suffer() has stopped the timer, she stays still until a call
// such as toRest() or toNormal() starts it again.
void Patient::relax() {
    painActive_ = false;
    girlVoice_.stop();
    girl_->clearTracks();
}

}  // namespace mira::hand
