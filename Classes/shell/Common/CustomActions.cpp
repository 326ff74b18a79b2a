/*
 * Builds the steps that action sequences use to swap a picture, play a sound or drive a skeleton.
 */
#include "shell/Common/CustomActions.h"

namespace mira {

Ref<ImageChangeAction> ImageChangeAction::create(std::string file, float delay) {
    return make<ImageChangeAction>(std::move(file), delay);
}

void ImageChangeAction::onStart() {
    constexpr float kFrameSeconds = 0.1f;
    hasSwapped_ = false;
    Node& sprite = target();
    // This errand began a step after the action itself, which so gets to the swap first if it runs to its
    // end.
    const auto swapAnyway = [self = Ref<ImageChangeAction>(this), &sprite, round = ++round_] {
        // A repeat raises round_, so an errand left from an earlier start no longer matches and
        // can't swap the picture early.
        if (self->round_ == round) self->swapOnce(sprite);
    };
    sprite.runAction(sequence(after(float(duration()), swapAnyway), wait(kFrameSeconds)));
}

void ImageChangeAction::swapOnce(Node& sprite) {
    auto* target = dynamic_cast<Sprite*>(&sprite);
    // Both onFinish() and the errand end up here; the flag lets only the first of them change the
    // picture.
    if (target && !std::exchange(hasSwapped_, true)) target->setImage(file_);
}

Ref<SoundAction> SoundAction::create(std::string file, float seconds, bool loop) {
    return make<SoundAction>(std::move(file), seconds, loop);
}

ActionRef AddAnimationAction::create(Ref<Skeleton> skeleton, std::string name, bool loop) {
    return call([skeleton = std::move(skeleton), name = std::move(name), loop] {
        skeleton->addAnimation(0, name, loop);
    });
}

ActionRef SetAnimationAction::create(Ref<Skeleton> skeleton, std::string name, bool loop) {
    return call([skeleton = std::move(skeleton), name = std::move(name), loop] {
        // An animation moves only what it has keys for, so without this reset the previous one's
        // changes could linger.
        skeleton->setToSetupPose();
        skeleton->setAnimation(0, name, loop);
    });
}

}  // namespace mira
