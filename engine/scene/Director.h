// The scene stack, and the order of things within a step.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Changes to the stack take effect at the end of the step, in the order asked. Where a scene is expected, a
/// Transition may stand for its incoming scene. A change cuts a running transition short, but one that comes
/// from the outgoing scene's own timers and actions is ignored: that scene has had its say.
class Director {
public:
    Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// Also starts the first scene.
    void replaceScene(Ref<Scene> scene);
    /// Leaves `scene` alone on the stack.
    void replaceAllScenes(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    /// The last scene can't be popped.
    void popScene();

    /// The top of the stack: during a transition, the incoming scene. Null before the first.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// Bottom first.
    const std::vector<Ref<Scene>>& scenes() const { return stack_; }
    /// The scene that a transition is leading away from, if any.
    Scene* outgoingScene() const { return transition_ ? transition_->outgoing_.get() : nullptr; }
    bool isInTransition() const { return transition_ != nullptr; }
    bool isChangePending() const { return nextStack_.has_value(); }

    /// In design units once a design size is set, and in the surface's pixels until then.
    Size windowSize() const { return designSize_.value_or(surfaceSize_); }
    /// The design size is stretched over the surface, each axis by itself.
    void setDesignSize(Size size) { designSize_ = size; }
    Size surfaceSize() const { return surfaceSize_; }
    void setSurfaceSize(Size pixels) { surfaceSize_ = pixels; }
    /// From surface pixels, counted from the top left, to window units.
    Vec2 toWindow(Vec2 pixel) const;

    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    // For the engine.

    void step();
    void changeScene();
    void draw(Canvas& canvas) const;
    void keepUntilStepEnds(Ref<Node> node) { dead_.push_back(std::move(node)); }
    void clear();

private:
    void plan(size_t scenesToDrop, Ref<Scene> scene);
    void endTransition();
    void retire(const Ref<Scene>& scene);

    Scheduler scheduler_;
    std::vector<Ref<Scene>> stack_;
    std::optional<std::vector<Ref<Scene>>> nextStack_;
    Ref<Transition> transition_;
    Ref<Transition> nextTransition_;
    std::vector<Ref<Node>> dead_;
    Size surfaceSize_;
    std::optional<Size> designSize_;
    bool isPaused_ = false;
    bool isOutgoingScenesTurn_ = false;
    bool hasRetiredScene_ = false;
};

Director& director();

}  // namespace engine
