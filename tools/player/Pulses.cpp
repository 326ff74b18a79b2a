/*
 * Tells a pulsing picture by the scale of its transform, looking ten times, 0.1 s apart, and
 * keeping the smallest and largest scale of each picture since it last moved.
 */
#include "player/Pulses.h"

#include <algorithm>

namespace mira {
namespace {

/// How far one unit of the picture reaches in the window.
float sizeOf(const SeenNode& node) {
    // The difference of two points cancels the shift, and turning leaves its length alone.
    return distance(node.toWindow.apply(Vec2{1, 0}), node.toWindow.apply(Vec2{0, 0}));
}

}  // namespace

bool isPulsing(Player& player, const std::string& picture) {
    constexpr int kLooks = 10;
    constexpr float kSwell = 0.02f;
    constexpr float kStill = 2;
    std::vector<SeenNode> first = player.findAll(picture);
    std::vector<float> smallest(first.size(), 1e9f), largest(first.size(), 0);
    for (int look = 0; look < kLooks; ++look) {
        const std::vector<SeenNode> now = player.findAll(picture);
        // Pictures are matched by their place in the list, so a change in number ends the watch.
        if (now.size() != first.size()) return false;
        for (size_t i = 0; i < now.size(); ++i) {
            if (distance(now[i].centre(), first[i].centre()) > kStill) {
                // It has moved, so its measuring starts again from the new place.
                smallest[i] = 1e9f, largest[i] = 0, first[i] = now[i];
            }
            smallest[i] = std::min(smallest[i], sizeOf(now[i]));
            largest[i] = std::max(largest[i], sizeOf(now[i]));
        }
        player.wait(0.1);
    }
    for (size_t i = 0; i < first.size(); ++i) {
        // From a smallest scale of 0.5, the largest has to pass 0.51.
        if (largest[i] > smallest[i] * (1 + kSwell) && Rect{0, 0, 768, 1024}.intersects(first[i].box))
            return true;
    }
    return false;
}

}  // namespace mira
