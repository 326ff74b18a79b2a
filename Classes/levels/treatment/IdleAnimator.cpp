/*
 * Runs on each scheduled tick between start() and stop(): it refills the girl's track when nothing
 * is queued there, then voices whichever animation has newly become current, unless muted.
 */
#include "levels/treatment/IdleAnimator.h"

namespace mira {

IdleAnimator::IdleAnimator(Ref<Skeleton> girl, std::vector<std::string> choices,
                           std::vector<std::string> rests)
    : girl_(std::move(girl)), choices_(std::move(choices)), rests_(std::move(rests)) {}

void IdleAnimator::randomAnimation() {
    if (!girl_ || choices_.empty()) return;
    if (!girl_->hasQueuedAnimation(kGirlTrack)) {
        girl_->addAnimation(kGirlTrack, choices_[chance().below(int(choices_.size()))], false);
        for (const std::string& rest : rests_) girl_->addAnimation(kGirlTrack, rest, false);
    }
    if (!isMuted_) voiceNewAnimation();
}

void IdleAnimator::voiceNewAnimation() {
    std::string animation = girl_->currentAnimation(kGirlTrack);
    // The name is the only sign of a change, so a choice drawn twice running with no rests between
    // is voiced once.
    if (animation == lastAnimation_) return;
    lastAnimation_ = std::move(animation);
    // Most animations are silent, and have no file.
    const std::string file = "Girl_" + lastAnimation_ + ".mp3";
    if (files().exists(file)) voice_ = audio().playEffect(file);
}

}  // namespace mira
