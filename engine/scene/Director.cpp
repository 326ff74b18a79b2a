/*
 * Plans changes to the scene stack and carries them out at the end of a step. plan() edits a copy,
 * nextStack_, while the scenes on stack_ go on running; changeScene() then swaps the copy in,
 * starts its transition if it has one, and retires what was left behind. Retired scenes stay alive
 * in dead_ until the step is over.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

void Director::replaceScene(Ref<Scene> scene) { plan(1, std::move(scene)); }
void Director::replaceAllScenes(Ref<Scene> scene) { plan(SIZE_MAX, std::move(scene)); }
void Director::pushScene(Ref<Scene> scene) { plan(0, std::move(scene)); }
void Director::popScene() { plan(1, nullptr); }

// Requests within one step add up: from A, B, replaceScene(C) and then pushScene(D) give A, C, D.
// Only the last request's transition is kept, so a later one without a transition cancels it.
void Director::plan(size_t scenesToDrop, Ref<Scene> scene) {
    auto* transition = dynamic_cast<Transition*>(scene.get());
    const Ref<Scene> incoming = transition ? transition->incoming_ : scene;
    if (isOutgoingScenesTurn_) {
        if (incoming) retire(incoming);
        return;
    }
    if (!nextStack_) nextStack_ = stack_;
    for (; scenesToDrop > 0 && !nextStack_->empty(); --scenesToDrop) {
        // A scene that was planned and is dropped again never reaches the stack.
        if (std::ranges::count(stack_, nextStack_->back()) == 0) retire(nextStack_->back());
        nextStack_->pop_back();
    }
    if (incoming) nextStack_->push_back(incoming);
    nextTransition_ = transition;
}

Vec2 Director::toWindow(Vec2 pixel) const {
    const Size window = windowSize();
    // The y axis turns over: on a surface of 1000 by 500 with a window of 500 by 500, pixel (250,
    // 100) becomes (125, 400).
    return {pixel.x / surfaceSize_.width * window.width, (1 - pixel.y / surfaceSize_.height) * window.height};
}

void Director::step() {
    if (isPaused_) return;
    // Read before input and callbacks, so the runs below share one limit whatever serials are
    // handed out meanwhile.
    const uint64_t newest = Stopwatch::latestSerial();
    dispatcher().deliver(transition_ ? nullptr : runningScene());

    if (Scene* outgoing = outgoingScene()) {
        isOutgoingScenesTurn_ = true;
        scheduler_.run(*outgoing, newest);
        isOutgoingScenesTurn_ = false;
    }
    if (Scene* scene = runningScene()) scheduler_.run(*scene, newest);
    if (transition_) scheduler_.run(*transition_, newest);

    changeScene();
    while (!dead_.empty()) std::exchange(dead_, {});
    // Must follow the emptying of dead_, as dead nodes still hold references to their assets.
    if (std::exchange(hasRetiredScene_, false)) assetCache().dropUnused();
}

void Director::changeScene() {
    if (nextStack_ && nextStack_->empty()) {
        logError("the last scene can't be popped");
        nextStack_.reset();
    }
    // Runs before the swap, so retire() judges the outgoing scene by the stack it belonged to.
    if (transition_ && (transition_->isOver_ || nextStack_)) endTransition();
    if (!nextStack_) return;

    const Ref<Scene> outgoing = runningScene();
    const std::vector<Ref<Scene>> before = std::exchange(stack_, *std::exchange(nextStack_, std::nullopt));
    transition_ = std::exchange(nextTransition_, nullptr);
    if (transition_) {
        transition_->outgoing_ = outgoing;
        dispatcher().setEnabled(false);
    }
    // The outgoing scene of a transition is spared, since it is still drawn; endTransition()
    // retires it. Lower scenes that remain on the new stack are merely kept off stage.
    for (auto scene = before.rbegin(); scene != before.rend(); ++scene) {
        if (scene->get() != runningScene() && scene->get() != outgoingScene()) retire(*scene);
    }
    runningScene()->setOnStage(true);
    if (transition_) transition_->setOnStage(true);
}

void Director::endTransition() {
    // Cleared first, so that callbacks run below no longer find a transition under way.
    const Ref<Transition> transition = std::exchange(transition_, nullptr);
    dispatcher().setEnabled(true);
    transition->incoming_->setVisible(true);
    if (transition->outgoing_) {
        transition->outgoing_->setVisible(true);
        retire(transition->outgoing_);
    }
    retire(transition);
}

/// Takes a scene off the stage: to rest if it is still on the stack, else for good.
void Director::retire(const Ref<Scene>& scene) {
    scene->setOnStage(false);
    if (std::ranges::count(stack_, scene) > 0) return;
    scene->discard();
    keepUntilStepEnds(scene);
    hasRetiredScene_ = true;
}

void Director::draw(Canvas& canvas) const {
    for (const Scene* scene :
         std::initializer_list<const Scene*>{outgoingScene(), runningScene(), transition_}) {
        if (scene) scene->visit(canvas, {});
    }
}

void Director::clear() {
    plan(SIZE_MAX, nullptr);
    // plan() has already retired scenes that never reached the stack; the plan itself must not be
    // carried out.
    nextStack_.reset();
    if (transition_) endTransition();
    // The stack is emptied before the loop, so retire() finds no scene on it and discards each
    // one.
    for (const Ref<Scene>& scene : std::exchange(stack_, {})) retire(scene);
    while (!dead_.empty()) std::exchange(dead_, {});
}

}  // namespace engine
