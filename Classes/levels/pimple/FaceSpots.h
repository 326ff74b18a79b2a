// The places on Mira's face that the pimple level treats, in the level's coordinates.
#pragma once

#include <span>

#include "shell/Common/Prelude.h"

namespace mira {

/// Where a tool has work to do.
struct Target {
    /// The bone that the tool must touch. Its slot has the same name.
    const char* bone;
    /// Where it lies while her head is at rest.
    Vec2 at;
    /// Of the arrow that points at it from one side.
    Vec2 arrowAt;
};

/// Five pimples, then two dark marks.
inline constexpr Target kFaceSpots[] = {
    {.bone = "Pimple_1", .at = {303, 776}, .arrowAt = {258, 774}},
    {.bone = "Pimple_2", .at = {275, 578}, .arrowAt = {229, 578}},
    {.bone = "Pimple_3", .at = {321, 538}, .arrowAt = {280, 536}},
    {.bone = "Pimple_4", .at = {445, 546}, .arrowAt = {488, 545}},
    {.bone = "Pimple_5", .at = {343, 599}, .arrowAt = {385, 600}},
    {.bone = "dot-spot", .at = {358, 766}, .arrowAt = {402, 767}},
    {.bone = "dot-spot2", .at = {338, 518}, .arrowAt = {383, 516}},
};
constexpr int kSpotCount = std::size(kFaceSpots);
constexpr int kPimpleCount = 5;
constexpr int kMarkCount = kSpotCount - kPimpleCount;
inline constexpr std::span<const Target> kPimples{kFaceSpots, kPimpleCount};

/// Forehead, cheeks and chin. Their slots glow once they are scanned.
inline constexpr Target kLines[] = {
    {"lines_0000s_0000_Group-49", kFaceSpots[0].at, kFaceSpots[0].arrowAt},
    {"lines_0000s_0001_Shape-26-copy-43", kFaceSpots[1].at, kFaceSpots[1].arrowAt},
    {"lines_0000s_0002_Group-55", kFaceSpots[3].at, kFaceSpots[3].arrowAt},
    {"lines_0000s_0003_Group-56", kFaceSpots[2].at, kFaceSpots[2].arrowAt},
};

}  // namespace mira
