/*
 * Keeps the girl's skeleton in step with the pimple treatment. Blemishes that belong to her are
 * skeleton slots, shown or hidden by name, while alcohol, cream and yellow pimples are sprites
 * pinned to bones, so that they follow her head. Both are reached through the index into
 * kFaceSpots, pimples first and marks after. Her moods go through act, which silences the idling
 * before it queues new animations.
 */
#include "levels/pimple/Patient.h"

#include "levels/treatment/SkeletonSprite.h"

namespace mira {
namespace {

constexpr const char* kOtherLevelsSlots[] = {"Nose-Injury", "Nose-Injury_2", "Googles-1", "Pimpl_View"};
/// What the laser leaves of each dark mark.
constexpr const char* kFadedMarks[kMarkCount] = {"dot-spot_Light", "dot-spot_Light2"};
constexpr const char* kDots = "dots";

}  // namespace

Patient::Patient() : girl_(createSkeletonAnimation(this, "Girl.json", "Girl.atlas", 1, {362, 9}, 0)) {
    for (const char* slot : kOtherLevelsSlots) HideSlot(girl_, slot);
    // The skeleton comes with clear skin, for the other levels' sake.
    for (const Target& spot : kFaceSpots) ShowSlot(girl_, spot.bone);
    ShowSlot(girl_, kDots);
    PrintAllSlots(girl_);

    for (int i = 0; i < kSpotCount; ++i) alcoholDabs_[i] = pin("pV_alkohol_spot.png", kFaceSpots[i], false);
    for (int i = 0; i < kPimpleCount; ++i)
        yellowPimples_[i] = pin("PV_yellowPimple.png", kFaceSpots[i], true);
    for (int i = 0; i < kSpotCount; ++i) creams_[i] = pin("PV_tubecream.png", kFaceSpots[i], true);
    // The dabs are pinned at full scale, so it is their opacity that hides them at first.
    dryAlcohol();

    using Names = std::vector<std::string>;
    idler_ = addChild(make<IdleAnimator>(girl_, Names{"Idle", "Idle_EB", "Down", "Lookaround_Happy", "Right"},
                                         Names{"Idle", "Idle_EB"}));
    // Must come after idler_ is made, because act stops it first.
    relax();
}

Ref<Sprite> Patient::pin(const std::string& file, const Target& spot, bool growsByItself) {
    Ref<SkeletonSprite> dab = SkeletonSprite::create(file, girl_);
    // An empty sprite stands in when the picture can't be made, so loops over the arrays need no
    // null check.
    if (!dab) return make<Sprite>();
    dab->AttachBone(spot.bone);
    if (growsByItself) {
        dab->CanUpdateScaling(false);
        dab->setScale(0);
    }
    return dab;
}

Vec2 Patient::placeOf(const Target& target) const {
    // The bone gives the place as her head moves; the resting place serves if the skeleton has no
    // such bone.
    const Bone* bone = girl_->findBone(target.bone);
    return bone ? girl_->transform().apply(bone->worldPosition()) : target.at;
}

// Her skin

void Patient::takeOffGlasses() { HideSlot(girl_, "Googles"); }

void Patient::dryAlcohol() {
    for (Sprite* dab : alcoholDabs_) {
        // A fade still running would bring the dab back after its opacity is set to 0.
        dab->stopAllActions();
        dab->setOpacity(0);
    }
}

void Patient::fadeMark(int mark) {
    ShowSlot(girl_, kFadedMarks[mark]);
    // Marks follow the five pimples: mark 0 is kFaceSpots[5], "dot-spot".
    HideSlot(girl_, kFaceSpots[kPimpleCount + mark].bone);
}

void Patient::prepareForOintment() {
    takeOffGlasses();
    dryAlcohol();
    for (int mark = 0; mark < kMarkCount; ++mark) fadeMark(mark);
    for (Sprite* pimple : yellowPimples_) pimple->setVisible(false);
}

void Patient::clearSpot(int spot) {
    // A mark has been swapped for its faded slot by now, so that one is hidden: spot 6 gives
    // kFadedMarks[1].
    HideSlot(girl_, spot < kPimpleCount ? kFaceSpots[spot].bone : kFadedMarks[spot - kPimpleCount]);
}

void Patient::lightLine(const Target& line) { fadeLine(line, +1); }

void Patient::fadeOutLineSlots() {
    for (const Target& line : kLines) fadeLine(line, -1);
}

void Patient::fadeLine(const Target& line, int tenthsPerBeat) {
    constexpr int kBeats = 10;
    Slot* slot = girl_->findSlot(line.bone);
    if (!slot) return;
    // Counting in whole tenths brings the alpha back to exactly 0.
    const auto beat = [=] {
        // Ten beats of a tenth take the alpha from 0 to 1, or back with -1. Nothing clamps it, so
        // a line must be fully lit before it is faded out.
        slot->alpha = (std::round(slot->alpha * kBeats) + float(tenthsPerBeat)) / kBeats;
    };
    girl_->runAction(sequence(wait(0.5f), repeat(after(0.1f, beat), kBeats)));
}

void Patient::clearDots() { HideSlot(girl_, kDots); }

// Her moods

void Patient::act(std::initializer_list<const char*> animations) {
    idler_->stop();
    // A pending return to idling would otherwise cut into the new animations.
    unschedule(&Patient::Startanimation1);
    girl_->clearTrack(kGirlTrack);
    size_t left = animations.size();
    // Only the last animation loops: for "Laugh" and "Idle_EB" left goes to 1, then 0, so she
    // laughs once and then idles on.
    for (const char* animation : animations) girl_->addAnimation(kGirlTrack, animation, --left == 0);
}

void Patient::relax() {
    act({"Idle"});
    Startanimation1();
}

void Patient::LaughAnimation() {
    act({"Laugh", "Idle_EB"});
    cryOut("Girl_Laugh.mp3");
    // Comes after act, which cancels any return to idling planned earlier.
    idleAgainIn(3);
}

}  // namespace mira
