// When a scheduled call is due. Nodes keep their timers; see Node::schedule.
#pragma once

#include "engine/core/Time.h"

namespace engine {

constexpr uint32_t kForever = UINT32_MAX;

class Timer {
public:
    Timer(float interval, uint32_t repeats, float delay)
        : due_(exactSeconds(delay)), interval_(exactSeconds(interval)), repeatsLeft_(repeats) {}

    /// Moves on one step. True when the call is to be made now.
    bool tick() {
        const double now = age_.tick();
        if (!hasReached(now, due_)) return false;
        due_ = hasReached(now, due_ + interval_) ? now : due_ + interval_;
        isSpent_ = repeatsLeft_ == 0;
        if (repeatsLeft_ != kForever) --repeatsLeft_;
        return true;
    }

    bool isSpent() const { return isSpent_; }
    uint64_t serial() const { return age_.serial(); }
    void setInterval(float interval) { interval_ = exactSeconds(interval); }

private:
    Stopwatch age_;
    double due_;
    double interval_;
    uint32_t repeatsLeft_;
    bool isSpent_ = false;
};

}  // namespace engine
