/*
 * Takes events from a queue and turns them into calls on the layers of the current scene, which
 * are gathered afresh for each touch start, back key and tilt. The layers that accept a touch's
 * start are remembered, and they alone hear its moves and its end. Lists of layers hold Refs, so a
 * layer stays alive while handlers change the scene.
 */
#include "engine/input/EventDispatcher.h"

#include <bitset>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Reverses the drawing order, counting on children being sorted by zOrder. Children at -1, 0 and 2
// give 2, 0, the node itself, then -1.
void gatherFrontToBack(Node& node, std::vector<Ref<Layer>>& layers) {
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->zOrder() >= 0; ++child) gatherFrontToBack(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
    for (; child != end; ++child) gatherFrontToBack(**child, layers);
}

std::vector<Ref<Layer>> layersOf(Node* scene) {
    std::vector<Ref<Layer>> layers;
    if (scene) gatherFrontToBack(*scene, layers);
    return layers;
}

}  // namespace

/// A mouse reports far more often than a touch screen does, so a waiting move or reading gives way to the
/// next.
void EventDispatcher::supersede(const Event& event) {
    for (auto waiting = queue_.rbegin(); waiting != queue_.rend(); ++waiting) {
        if (waiting->kind == event.kind) {
            *waiting = event;
            return;
        }
        // A move must not cross a touch's start or end, or it would count towards the wrong touch.
        // After Down, Move, Up a new Move is therefore queued behind the Up.
        if (waiting->kind == Kind::Down || waiting->kind == Kind::Up) break;
    }
    queue_.push_back(event);
}

void EventDispatcher::deliver(Node* scene) {
    // One bit for each kind, so Tilt has to stay the last enumerator. With Down, Up, Down waiting,
    // the second Down is left for the next call.
    std::bitset<size_t(Kind::Tilt) + 1> delivered;
    // Once a handler has asked for another scene, the rest of the queue is that scene's business.
    while (!queue_.empty() && !delivered[size_t(queue_.front().kind)] && !director().isChangePending()) {
        // Copied and taken off before any handler runs, since a handler may change the queue.
        const Event event = queue_.front();
        queue_.pop_front();
        delivered.set(size_t(event.kind));
        deliver(event, scene);
    }
}

void EventDispatcher::deliver(const Event& event, Node* scene) {
    if (event.kind == Kind::Down || event.kind == Kind::Move || event.kind == Kind::Up) ++touchEvents_;
    switch (event.kind) {
        case Kind::Down:
            finger_ = event.point;
            isFingerDown_ = true;
            return beginTouch(scene);
        case Kind::Move:
            finger_ = event.point;
            if (scene) tellTouchers(touchers_, &Layer::onTouchMoved);
            return;
        case Kind::Up:
            finger_ = event.point;
            isFingerDown_ = false;
            if (scene) tellTouchers(touchers_, &Layer::onTouchEnded);
            // Forgotten even when there is no scene, so that no layer is kept alive by a finished
            // touch.
            return touchers_.clear();
        case Kind::BackKey:
            // Who listens is settled first: a popup that one handler opens must not hear the same press.
            for (const Ref<Layer>& layer : layersOf(scene)) {
                if (layer->hearsBackKey_ && reaches(*layer)) layer->onBackKey();
            }
            return;
        case Kind::Tilt:
            for (const Ref<Layer>& layer : layersOf(isAccelerometerEnabled_ ? scene : nullptr)) {
                if (layer->hearsAcceleration_ && reaches(*layer)) layer->OnAcceleration(event.reading);
            }
            return;
    }
}

void EventDispatcher::beginTouch(Node* scene) {
    touchers_.clear();
    for (const Ref<Layer>& layer : layersOf(scene)) {
        // The order matters: onTouchBegan is asked only of layers that listen and can be reached,
        // and its answer decides whether the layer follows this touch.
        if (!layer->hearsTouches_ || !reaches(*layer) || !layer->onTouchBegan(layer->toLocal(finger_)))
            continue;
        touchers_.push_back(layer);
        // Only a layer that accepted the touch can keep it from those behind.
        if (layer->swallowsTouches_) return;
    }
}

void EventDispatcher::tellTouchers(const std::vector<Ref<Layer>>& layers,
                                   void (Layer::*handler)(Vec2)) const {
    for (Layer* layer : layers) {
        // Checked again for each event, because a layer may have stopped listening or left the
        // stage since the touch began.
        if (layer->hearsTouches_ && reaches(*layer)) (layer->*handler)(layer->toLocal(finger_));
    }
}

// Lets go of the layers held for the current touch. The switches, the last finger position and the
// event count stay.
void EventDispatcher::clear() {
    queue_.clear();
    touchers_.clear();
    isFingerDown_ = false;
}

}  // namespace engine
