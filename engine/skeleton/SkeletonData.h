// What a skeleton file and its atlas hold, shared by every figure made from them. The baker writes both.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct SkeletonData : Object {
    static constexpr int kNone = -1;

    struct BoneSetup {
        std::string name;
        int parent = kNone;
        /// In skeleton space.
        Vec2 pivot;
    };

    struct SlotSetup {
        std::string name;
        int bone = kNone;
        int attachment = kNone;
        float alpha = 1;
    };

    struct Attachment {
        std::string name;
        /// Where it lies in skeleton space in the set-up pose.
        Rect box;
        Rect region;
    };

    enum class Easing { InOut, Linear, In, Out, Step };

    /// One property of one bone over time.
    struct Track {
        enum class Kind { Rotate, Move, Scale };
        struct Key {
            float time;
            Vec2 value;
            Easing easing;
        };

        int bone = kNone;
        Kind kind = Kind::Rotate;
        std::vector<Key> keys;

        Vec2 valueAt(float time) const;
    };

    /// A slot's attachment from a moment on.
    struct Swap {
        int slot;
        float time;
        int attachment;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        /// In order of time, for each slot.
        std::vector<Swap> swaps;
    };

    /// Null, and reported, when a file is missing or damaged.
    static Ref<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile);

    const Animation* findAnimation(const std::string& animationName) const;

    std::string name;
    Ref<Texture> page;
    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
};

}  // namespace engine
