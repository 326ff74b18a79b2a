// Queues what the host reports, and hands it to the listening layers at the start of a step.
#pragma once

#include <deque>

#include "engine/scene/Layer.h"

namespace engine {

/// There is one finger. Layers are asked front to back.
class EventDispatcher {
public:
    /// While it is off nothing is delivered, not even a release. The switch outlives scenes.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isEnabled() const { return isEnabled_; }
    void setAccelerometerEnabled(bool enabled) { isAccelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return isAccelerometerEnabled_; }
    /// Where the latest touch event happened, in window units.
    Vec2 finger() const { return finger_; }
    /// Between a touch's start and its end, heard or not.
    bool isFingerDown() const { return isFingerDown_; }
    /// How many touch events have come in, heard or not: a count that changes whenever the player acts.
    uint64_t touchEvents() const { return touchEvents_; }

    // For hosts. Points are in window units.

    void touchDown(Vec2 point) { queue_.push_back({Kind::Down, point, {}}); }
    void touchMove(Vec2 point) { supersede({Kind::Move, point, {}}); }
    void touchUp(Vec2 point) { queue_.push_back({Kind::Up, point, {}}); }
    void backKey() { queue_.push_back({Kind::BackKey, {}, {}}); }
    void accelerate(Acceleration reading) { supersede({Kind::Tilt, {}, reading}); }

    // For the engine.

    /// Delivers at most one event of each kind. Without a scene they are dropped.
    void deliver(Node* scene);
    void clear();

private:
    enum class Kind { Down, Move, Up, BackKey, Tilt };
    struct Event {
        Kind kind;
        Vec2 point;
        Acceleration reading;
    };

    void supersede(const Event& event);
    void deliver(const Event& event, Node* scene);
    void beginTouch(Node* scene);
    void tellTouchers(const std::vector<Ref<Layer>>& layers, void (Layer::*handler)(Vec2)) const;
    bool reaches(const Layer& layer) const { return isEnabled_ && layer.isOnStage(); }

    std::deque<Event> queue_;
    std::vector<Ref<Layer>> touchers_;
    Vec2 finger_;
    bool isFingerDown_ = false;
    uint64_t touchEvents_ = 0;
    bool isEnabled_ = true;
    bool isAccelerometerEnabled_ = false;
};

EventDispatcher& dispatcher();

}  // namespace engine
