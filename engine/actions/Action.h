// Something that happens to a node over time. Subclasses override the protected hooks; the ready-made ones
// are in Actions.h.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Node;

constexpr int kNoTag = -1;

/// An action runs on one node at a time, and may be run again once it has stopped.
class Action : public Object {
public:
    double duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isRunning() const { return target_ != nullptr; }

    // For nodes and for actions that hold other actions.

    /// Starts the action if need be and moves it to a moment short of its end. An ease may overshoot the
    /// range.
    void seek(Node& target, double time);
    /// Starts the action if need be, brings it exactly to its end and stops it.
    void finish(Node& target);
    void stop();

protected:
    explicit Action(double seconds) : duration_(exactSeconds(seconds)) {}

    Node& target() const { return *target_; }

    virtual void onStart() {}
    /// `progress` runs from 0 to exactly 1. An action of no length gets the 1 only.
    virtual void update(float /*progress*/) {}
    /// Runs whether the action ended or was cut short.
    virtual void onStop() {}

    virtual void onSeek(double time);
    virtual void onFinish() { update(1); }

private:
    void start(Node& target);

    double duration_;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
};

}  // namespace engine
