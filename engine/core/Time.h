// Game time, which moves in fixed steps. Actions and timers share these rules, so that they agree to the
// step.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Undoes the rounding of a literal like 0.1f, which would otherwise add up over many repeats.
inline double exactSeconds(double seconds) { return seconds > 0 ? std::round(seconds * 1e5) / 1e5 : 0; }

constexpr bool hasReached(double elapsed, double due) { return elapsed >= due - 1e-4; }

/// The age of an action or a timer. It starts with the step after the one that made it, and counts only the
/// steps in which its node is on stage.
class Stopwatch {
public:
    Stopwatch() : serial_(++started_) {}

    double tick() { return double(++steps_) / kStepsPerSecond; }
    /// Later stopwatches have larger serials.
    uint64_t serial() const { return serial_; }
    static uint64_t latestSerial() { return started_; }

private:
    static inline uint64_t started_ = 0;
    uint64_t serial_;
    uint64_t steps_ = 0;
};

}  // namespace engine
