/*
 * Shrinks a round mask over the window for half the time, swaps the scenes at its smallest, then
 * grows it again over the incoming one. The mask's own sequence of actions drives all of this and
 * ends the transition.
 */
#include "shell/RoundFadeTransition.h"

#include "shell/Common/NodeMakers.h"

namespace mira {
namespace {

constexpr int kMaskTag = int(0xFADEFADE);
constexpr int kMaskZ = 2;
/// At this scale the mask's hole and its soft rim clear the window.
constexpr float kOpen = 20;

}  // namespace

RoundFadeTransition::RoundFadeTransition(float seconds, Ref<Scene> incoming, Color color)
    : Transition(seconds, std::move(incoming)) {
    setColor(color);
    setOpacity(0);
}

Ref<RoundFadeTransition> RoundFadeTransition::create(float seconds, Ref<Scene> incoming, Color color) {
    return make<RoundFadeTransition>(seconds, std::move(incoming), color);
}

void RoundFadeTransition::onEnter() {
    // Kept out of sight until hideOutShowIn, while the mask closes over the outgoing scene.
    incoming().setVisible(false);
    const Ref<Sprite> mask = createSprite(this, "RoundFadeMask.png", kWindowCentre, kMaskZ);
    mask->setTag(kMaskTag);
    mask->setScale(kOpen);
    // For a transition of 1 second, the scale goes from 20 to 1 in 0.5 seconds and back in the
    // other 0.5.
    mask->runAction(sequence(scaleTo(seconds() / 2, 1), call([this] { hideOutShowIn(); }),
                             scaleTo(seconds() / 2, kOpen), call([this] { finish(); })));
}

void RoundFadeTransition::onExit() { removeChildByTag(kMaskTag); }

}  // namespace mira
