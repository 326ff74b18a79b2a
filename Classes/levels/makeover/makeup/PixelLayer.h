// The pixels of one layer of paint, one to a design unit, with y running up.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "shell/Common/Prelude.h"

namespace mira {

/// Starts transparent. It is stored column by column, the way that the brush walks it.
class PixelLayer {
public:
    /// With room to spare round the painting area, whose far edges a stroke may touch.
    static constexpr int kColumns = 770;
    static constexpr int kRows = 1250;

    Color at(int x, int y) const { return std::bit_cast<Color>(pixels_[x * kRows + y]); }
    void set(int x, int y, Color colour) { pixels_[x * kRows + y] = std::bit_cast<uint32_t>(colour); }
    void clear() { pixels_.fill(0); }

    /// Holds nothing but this picture, which must fit with its lower left corner there.
    void load(const Image& picture, int left, int bottom) {
        clear();
        for (int x = 0; x < picture.width; ++x) {
            for (int y = 0; y < picture.height; ++y)
                set(left + x, bottom + y, picture.at(x, picture.height - 1 - y));
        }
    }

private:
    // All zeros, so that a global layer takes no room in the library and no memory until it is used.
    std::array<uint32_t, size_t{kColumns} * kRows> pixels_{};
};

}  // namespace mira
