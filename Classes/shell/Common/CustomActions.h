// The game's own steps for action sequences: swapping a picture, playing a sound, and the like.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

/// Lasts `delay` and then shows another picture on its sprite. The swap happens even if the sequence holding
/// this is cut short, unless all the sprite's actions are stopped, and keeps the sprite busy for 0.1 s more.
class ImageChangeAction : public Action {
public:
    ImageChangeAction(std::string file, float delay) : Action(delay), file_(std::move(file)) {}
    static Ref<ImageChangeAction> create(std::string file, float delay = 0);

    const std::string& getFileName() const { return file_; }
    Ref<ImageChangeAction> clone() const { return create(file_, float(duration())); }

private:
    void onStart() override;
    void onFinish() override { swapOnce(target()); }
    void swapOnce(Node& sprite);

    std::string file_;
    bool hasSwapped_ = false;
    /// Counts the starts, since a repeat starts the action again while its last errand is still under way.
    unsigned round_ = 0;
};

/// Plays an effect for as long as it lasts: the sound is cut when the action ends or is stopped.
class SoundAction : public Action {
public:
    SoundAction(std::string file, float seconds, bool loop)
        : Action(seconds), file_(std::move(file)), loop_(loop) {}
    static Ref<SoundAction> create(std::string file, float seconds, bool loop = false);

    const std::string& getFileName() const { return file_; }
    EffectId getID() const { return effect_; }
    /// Whether it loops.
    bool getIDD() const { return loop_; }
    Ref<SoundAction> clone() const { return create(file_, float(duration()), loop_); }
    Ref<SoundAction> reverse() const { return clone(); }

private:
    void onStart() override { effect_ = audio().playEffect(file_, loop_); }
    void onStop() override { audio().stopEffect(effect_); }

    std::string file_;
    bool loop_;
    EffectId effect_ = 0;
};

/// Hands a number to one of its node's setters.
template <auto setter>
class SetterAction : public Action {
public:
    explicit SetterAction(int value) : Action(0), value_(value) {}
    static Ref<SetterAction> create(int value) { return make<SetterAction>(value); }

    /// The number.
    int getFileName() const { return value_; }

private:
    void onStart() override { (target().*setter)(value_); }

    int value_;
};

using ZorderLocalAction = SetterAction<&Node::setZOrder>;
using ZorderGlobalAction = SetterAction<&Node::setGlobalZOrder>;
using TagChangeAction = SetterAction<&Node::setTag>;

/// Queues an animation on a skeleton's track 0, whichever node runs the action.
struct AddAnimationAction {
    static ActionRef create(Ref<Skeleton> skeleton, std::string name, bool loop);
};

/// Starts an animation on a skeleton's track 0 from the set-up pose, whichever node runs the action.
struct SetAnimationAction {
    static ActionRef create(Ref<Skeleton> skeleton, std::string name, bool loop);
};

}  // namespace mira
