// Showing and hiding a skeleton's slots, and asking about its animations.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

void HideSlot(Skeleton* skeleton, const std::string& name);
void ShowSlot(Skeleton* skeleton, const std::string& name);
// For every slot whose name contains `part`.
void HideSlotSubStr(Skeleton* skeleton, const std::string& part);
void ShowSlotSubStr(Skeleton* skeleton, const std::string& part);
void HideSlotSubStr_hair(Skeleton* skeleton, const std::string& part, float alpha);
void ShowSlotSubStr_hair(Skeleton* skeleton, const std::string& part, float alpha);

/// 0 when the skeleton has no such animation.
float GetAnimationDuration(const Skeleton* skeleton, const std::string& name);
/// Looks at track 0.
bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& name);
/// One of the animations with "tap" in their name, or "NOTFOUND".
std::string GetRandomTapAnimation(const Skeleton* skeleton);

// To the debug log.
void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(const Skeleton* skeleton);
void PrintAllBones(const Skeleton* skeleton);
void PrintAllBonesPosition(const Skeleton* skeleton);

}  // namespace mira
