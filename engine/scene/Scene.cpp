/*
 * Swaps two scenes behind a colour layer that fades in over the first half of the time and out
 * over the second.
 */
#include "engine/scene/Scene.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

class FadeTransition : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override {
        incoming().setVisible(false);
        addChild(make<ColorLayer>(kTransparent))
            ->runAction(sequence(fadeIn(seconds() / 2), call([this] { hideOutShowIn(); }),
                                 fadeOut(seconds() / 2), call([this] { finish(); })));
    }
};

}  // namespace

void Transition::hideOutShowIn() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

// Repeating the swap is harmless, and lets a subclass call finish() alone. The timer puts
// markOver() off until the next step.
void Transition::finish() {
    hideOutShowIn();
    scheduleOnce(&Transition::markOver, 0);
}

Ref<Scene> fadeThroughBlack(float seconds, Ref<Scene> incoming) {
    return make<FadeTransition>(seconds, std::move(incoming));
}

}  // namespace engine
