// The one source of chance. A seed fixes a whole run.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// A linear congruential step, of which only the well-mixed top half is handed out.
    uint32_t next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return uint32_t(((state_ ^ (state_ >> 29)) * 0xbf58476d1ce4e5b9u) >> 32);
    }
    /// From 0 to count - 1.
    int below(int count) { return count > 0 ? int(next() % uint32_t(count)) : 0; }
    float between(float low, float high) { return low + (high - low) * float(next() >> 8) / (1 << 24); }
    float around(float middle, float spread) { return between(middle - spread, middle + spread); }

private:
    uint64_t state_;
};

Random& chance();

}  // namespace engine
