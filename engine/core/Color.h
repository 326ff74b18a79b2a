// A colour as four bytes.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color tinted(Color tint) const {
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }
    // The tint's alpha of 255 leaves the alpha as it was.
    constexpr Color premultiplied() const { return tinted({a, a, a, 255}); }

private:
    // Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged. For 100
    // and 128 it is 12927 / 255, which gives 50. The product is worked out as an int, so it can't
    // overflow.
    static constexpr uint8_t times(uint8_t one, uint8_t other) { return uint8_t((one * other + 127) / 255); }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
