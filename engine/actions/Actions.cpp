/*
 * Builds the ready-made actions. Most are a Tween: its plan runs when the action starts, reads the
 * node's state at that moment and returns a step, which is then called with each progress value.
 * Start values are therefore those of the start, not of the creation, and an action that is run
 * again reads them afresh. Changes without length are Instants, and a few actions are put together
 * from instants and waits.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {
namespace {

/// An action given as a function that looks at the node when the action starts, and returns what to do with
/// each progress from then on.
class Tween : public Action {
public:
    using Step = std::function<void(float)>;
    using Plan = std::function<Step(Node&)>;

    Tween(double seconds, Plan plan) : Action(seconds), plan_(std::move(plan)) {}

private:
    // Replaces the step of an earlier run, whose captured node and start values no longer apply.
    void onStart() override { step_ = plan_(target()); }
    void update(float progress) override { step_(progress); }

    Plan plan_;
    Step step_;
};

class Instant : public Action {
public:
    // With a length of 0 only the finishing update arrives, so the effect happens once in each
    // run.
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

private:
    void update(float) override { effect_(target()); }

    std::function<void(Node&)> effect_;
};

class Blink : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), times_(float(times)) {}

private:
    void onStart() override { wasVisible_ = target().isVisible(); }
    // Each blink is hidden for its first half and shown for its second. With 2 blinks, progress
    // 0.2 gives 0.4, hidden, and 0.3 gives 0.6, shown.
    void update(float progress) override { target().setVisible(std::fmod(progress * times_, 1.0f) > 0.5f); }
    // At progress 1 the remainder is 0, which hides the node, so the visibility from before the
    // start has to be put back.
    void onStop() override { target().setVisible(wasVisible_); }

    float times_;
    bool wasVisible_ = true;
};

ActionRef tween(double seconds, Tween::Plan plan) { return make<Tween>(seconds, std::move(plan)); }
ActionRef instant(std::function<void(Node&)> effect) { return make<Instant>(std::move(effect)); }

enum class Goal { Absolute, Relative };

// Shared by moves and jumps; a move is a jump of no height with 0 jumps, which keeps phase at 0.
ActionRef travel(float seconds, Vec2 goal, Goal kind, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        const Vec2 from = node.position();
        const Vec2 to = kind == Goal::Relative ? from + goal : goal;
        // Whatever else moves the node meanwhile is kept as drift, on top of this path.
        return [=, &node, last = from, drift = Vec2{}](float progress) mutable {
            // The gap between where the last step left the node and where it is now. If another
            // action pushed it 5 to the right, 5 is added here and stays in every later position,
            // so two moves can run together.
            drift += node.position() - last;
            // Progress within the current jump: with 2 jumps, progress 0.75 is phase 0.5 of the
            // second.
            const float phase = std::fmod(progress * float(jumps), 1.0f);
            // The parabola is 0 at both ends of a jump and reaches exactly height at phase 0.5,
            // where 4 * 0.5 * 0.5 is 1. At progress 1 the phase is 0 again, so the node lands on
            // its goal plus drift.
            last = mix(from, to, progress) + Vec2{0, 4 * height * phase * (1 - phase)} + drift;
            node.setPosition(last);
        };
    });
}

Tween::Step scaling(Node& node, Vec2 to) {
    return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float progress) {
        const Vec2 now = mix(from, to, progress);
        node.setScale(now.x, now.y);
    };
}

Tween::Step turning(Node& node, Vec2 from, Vec2 to) {
    return [&node, from, to](float progress) {
        const Vec2 now = mix(from, to, progress);
        node.setRotation(now.x, now.y);
    };
}

}  // namespace

ActionRef wait(float seconds) {
    // The step does nothing but must exist, as calling an empty std::function throws.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionRef moveTo(float seconds, Vec2 position) { return travel(seconds, position, Goal::Absolute, 0, 0); }
ActionRef moveBy(float seconds, Vec2 offset) { return travel(seconds, offset, Goal::Relative, 0, 0); }

ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, position, Goal::Absolute, height, jumps);
}

ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, offset, Goal::Relative, height, jumps);
}

ActionRef scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

ActionRef scaleTo(float seconds, float x, float y) {
    return tween(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

ActionRef scaleBy(float seconds, float factor) {
    return tween(seconds, [factor](Node& node) {
        // The goal is fixed from the scale at the start: a factor of 2 on 1.5 ends at 3.
        return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

ActionRef rotateTo(float seconds, float degrees) { return rotateTo(seconds, degrees, degrees); }

ActionRef rotateTo(float seconds, float x, float y) {
    return tween(seconds, [to = Vec2{x, y}](Node& node) {
        const Vec2 turn = to - node.rotationAngles();
        // Turns the short way on each axis by shifting the start by whole turns. From 350 to 10
        // the difference is -340, its remainder is 20, and the turn runs from -10 to 10. The end
        // is then exactly the angle asked for.
        return turning(node, to - Vec2{std::remainder(turn.x, 360.0f), std::remainder(turn.y, 360.0f)}, to);
    });
}

ActionRef rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        return turning(node, node.rotationAngles(), node.rotationAngles() + Vec2{degrees, degrees});
    });
}

ActionRef fadeTo(float seconds, uint8_t opacity) {
    return tween(seconds, [to = float(opacity)](Node& node) {
        return [&node, to, from = float(node.opacity())](float progress) {
            // An ease may push progress outside 0 to 1, and converting a float beyond the range of
            // uint8_t is undefined, hence the clamp.
            node.setOpacity(uint8_t(std::clamp(std::lerp(from, to, progress), 0.0f, 255.0f)));
        };
    });
}

ActionRef fadeIn(float seconds) { return fadeTo(seconds, 255); }
ActionRef fadeOut(float seconds) { return fadeTo(seconds, 0); }
ActionRef blink(float seconds, int times) { return make<Blink>(seconds, times); }

ActionRef animate(std::vector<std::string> images, float secondsEach) {
    std::vector<ActionRef> steps;
    for (std::string& image : images) {
        steps.push_back(instant([image = std::move(image)](Node& node) {
            // On a node that is not a sprite the pictures are skipped, but the waits still take
            // their time.
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setImage(image);
        }));
        // The last picture is held as long as the others: 3 pictures at 0.1 seconds last 0.3 in
        // all.
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

ActionRef progressTo(float seconds, float percent) {
    return tween(seconds, [percent](Node& node) {
        // Null for any other kind of node, and then the action just takes its time.
        auto* bar = dynamic_cast<ProgressTimer*>(&node);
        return [bar, percent, from = bar ? bar->percentage() : 0](float progress) {
            if (bar) bar->setPercentage(std::lerp(from, percent, progress));
        };
    });
}

ActionRef follow(Node* leader) {
    // The Ref keeps the leader alive for as long as this action exists.
    return repeatForever(instant([leader = Ref<Node>(leader)](Node& node) {
        // Moves the node against the leader to keep the leader central: with a centre of (300,
        // 480) and a leader at (400, 480), the node goes to (-100, 0).
        node.setPosition(director().windowSize().centre() - leader->position());
    }));
}

ActionRef show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionRef place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

ActionRef flipX(bool flipped) {
    return instant([flipped](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(flipped);
    });
}

ActionRef removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionRef call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionRef after(float seconds, std::function<void()> callback) {
    // The wait runs as part of the node's action, so stopping the sequence early means the
    // callback is not called.
    return sequence(wait(seconds), call(std::move(callback)));
}

}  // namespace engine
