// The ready-made actions, named so that an animation reads as the sentence that describes it:
//     needle->runAction(sequence(rotateBy(1.5f, -360), wait(0.4f), moveTo(0.35f, trayPoint), hide()));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

using ActionRef = Ref<Action>;

// Putting actions together.

ActionRef sequence(std::vector<ActionRef> steps);
template <class... More>
ActionRef sequence(const ActionRef& first, const More&... more) {
    return sequence(std::vector<ActionRef>{first, more...});
}
/// All at once.
ActionRef spawn(std::vector<ActionRef> parts);
template <class... More>
ActionRef spawn(const ActionRef& first, const More&... more) {
    return spawn(std::vector<ActionRef>{first, more...});
}
ActionRef repeat(ActionRef body, uint32_t times);
/// A body of no length runs once a step.
ActionRef repeatForever(ActionRef body);
ActionRef tagged(int tag, ActionRef action);

// Eases.

ActionRef ease(std::function<float(float)> curve, ActionRef inner);
ActionRef easeOut(ActionRef inner, float rate);
ActionRef easeSineOut(ActionRef inner);
ActionRef easeExponentialOut(ActionRef inner);
ActionRef easeBackOut(ActionRef inner);
ActionRef easeElasticOut(ActionRef inner, float period = 0.3f);
ActionRef easeBounceOut(ActionRef inner);
ActionRef easeBounceInOut(ActionRef inner);

// Over time. Moves and jumps add up, with each other and with a position set meanwhile.

ActionRef wait(float seconds);
ActionRef moveTo(float seconds, Vec2 position);
ActionRef moveBy(float seconds, Vec2 offset);
ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, float x, float y);
ActionRef scaleBy(float seconds, float factor);
/// The short way round.
ActionRef rotateTo(float seconds, float degrees);
ActionRef rotateTo(float seconds, float x, float y);
ActionRef rotateBy(float seconds, float degrees);
ActionRef fadeTo(float seconds, uint8_t opacity);
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);
/// Leaves the node as visible as it found it.
ActionRef blink(float seconds, int times);
/// Shows the images on a sprite in turn, and leaves the last.
ActionRef animate(std::vector<std::string> images, float secondsEach);
/// For a ProgressTimer.
ActionRef progressTo(float seconds, float percent);
/// Moves the node, for ever, so that its descendant `leader` stays at the centre of the window.
ActionRef follow(Node* leader);

// At once.

ActionRef show();
ActionRef hide();
ActionRef place(Vec2 position);
/// For a sprite.
ActionRef flipX(bool flipped);
ActionRef removeSelf();
/// The call-back may remove the node, stop its actions or change the scene.
ActionRef call(std::function<void()> callback);
template <class Owner, class Base>
ActionRef call(Owner* owner, void (Base::*member)()) {
    return call([owner, member] { (owner->*member)(); });
}
/// A wait, then a call-back.
ActionRef after(float seconds, std::function<void()> callback);

}  // namespace engine
