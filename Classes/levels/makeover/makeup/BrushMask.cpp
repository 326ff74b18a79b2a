/*
 * Reduces a brush picture to one entry per column, so that a stroke can visit the painting rows
 * without reading the picture again.
 */
#include "levels/makeover/makeup/BrushMask.h"

#include <algorithm>

namespace mira {
namespace {

constexpr uint8_t kNearlyBlack = 25;

bool paints(Color pixel) { return std::max({pixel.r, pixel.g, pixel.b}) > kNearlyBlack; }

}  // namespace

BrushMask brushMaskOf(const Image& picture) {
    BrushMask mask(picture.width);
    for (int x = 0; x < picture.width; ++x) {
        for (int row = 0; row < picture.height; ++row) {
            if (!paints(picture.at(x, row))) continue;
            // The first painting row sets firstRow, so rows 3 to 5 give 3 and a count of 3.
            if (mask[x].rowCount++ == 0) mask[x].firstRow = row;
        }
    }
    return mask;
}

}  // namespace mira
