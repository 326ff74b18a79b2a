/*
 * Shows and hides parts of a skeleton through the alpha of its slots, and answers questions about
 * its animations. Slots are picked either by full name or by a piece of the name, and a hidden
 * slot stays in the skeleton with alpha 0. The Print functions write names and positions to the
 * debug log.
 */
#include "shell/Common/SkeletonFunctions.h"

#include <algorithm>
#include <cctype>

namespace mira {
namespace {

// A name that no slot has changes nothing.
void setAlpha(Skeleton* skeleton, const std::string& name, float alpha) {
    if (Slot* slot = skeleton->findSlot(name)) slot->alpha = alpha;
}

/// `verb` is for the debug log, which stays silent without one.
void setAlphaOfMatches(Skeleton* skeleton, const std::string& part, float alpha, const char* verb = nullptr) {
    int index = 0;
    for (Slot& slot : skeleton->slots()) {
        // The piece may stand anywhere and its case counts: "arm" picks "arm_left" and "forearm"
        // but not "Arm". An empty piece picks every slot.
        if (slot.name.find(part) != std::string::npos) {
            slot.alpha = alpha;
            if (verb) {
                logDebug("Slot %s", slot.name.c_str());
                logDebug("Str %s", part.c_str());
                logDebug("%s %d", verb, index);
            }
        }
        // Counts the slots that don't match too, so the logged number is the slot's place in the
        // skeleton's whole list.
        ++index;
    }
}

std::string lowerCased(std::string text) {
    // The letter is taken as unsigned because std::tolower() is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

}  // namespace

void HideSlot(Skeleton* skeleton, const std::string& name) { setAlpha(skeleton, name, 0); }
void ShowSlot(Skeleton* skeleton, const std::string& name) { setAlpha(skeleton, name, 1); }
void HideSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setAlphaOfMatches(skeleton, part, 0, "Hidden");
}
void ShowSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setAlphaOfMatches(skeleton, part, 1, "show");
}

// Does the same as ShowSlotSubStr_hair(): the alpha passed in decides whether the slots show, not
// the function's name.
void HideSlotSubStr_hair(Skeleton* skeleton, const std::string& part, float alpha) {
    setAlphaOfMatches(skeleton, part, alpha);
}

void ShowSlotSubStr_hair(Skeleton* skeleton, const std::string& part, float alpha) {
    setAlphaOfMatches(skeleton, part, alpha);
}

// An unknown animation counts as 0 long, so a wait built on the result ends at once.
float GetAnimationDuration(const Skeleton* skeleton, const std::string& name) {
    const SkeletonData::Animation* animation = skeleton->data().findAnimation(name);
    return animation ? animation->duration : 0;
}

// Looks at track 0 only. An empty name is turned down first, so it can't match a track that
// reports no animation.
bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& name) {
    return !name.empty() && skeleton->currentAnimation(0) == name;
}

std::string GetRandomTapAnimation(const Skeleton* skeleton) {
    std::vector<std::string> taps;
    for (const auto& animation : skeleton->data().animations) {
        // Lower case serves the comparison only; the list keeps the name as spelled, which is what
        // starting the animation needs.
        if (lowerCased(animation.name).find("tap") != std::string::npos) taps.push_back(animation.name);
    }
    // Callers must check for "NOTFOUND", which is returned like any name when nothing matches.
    return taps.empty() ? "NOTFOUND" : taps[chance().below(int(taps.size()))];
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const auto& animation : skeleton->data().animations)
        logDebug("%s,%f", animation.name.c_str(), animation.duration);
}

void PrintAllSlots(const Skeleton* skeleton) {
    for (const Slot& slot : skeleton->slots()) logDebug("%s", slot.name.c_str());
}

void PrintAllBones(const Skeleton* skeleton) {
    for (const Bone& bone : skeleton->bones()) logDebug("%s", bone.name.c_str());
}

void PrintAllBonesPosition(const Skeleton* skeleton) {
    for (const Bone& bone : skeleton->bones())
        logDebug("X:%f,Y:%f", bone.worldPosition().x, bone.worldPosition().y);
}

}  // namespace mira
