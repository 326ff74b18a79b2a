// The shape of one dab of the brush: for each column of its picture, the run of rows that paint.
#pragma once

#include <vector>

#include "shell/Common/Prelude.h"

namespace mira {

struct BrushColumn {
    /// Counted from the top of the picture; -1 when nothing in the column paints.
    int firstRow = -1;
    int rowCount = 0;
};

using BrushMask = std::vector<BrushColumn>;

/// A pixel paints when it is brighter than nearly black, whatever its alpha.
BrushMask brushMaskOf(const Image& picture);

}  // namespace mira
