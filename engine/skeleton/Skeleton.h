// An animated figure: pictures in slots, carried by bones. Its origin is the node's position.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Bone {
    /// How far the bone is from its set-up pose.
    struct Pose {
        Vec2 offset;
        /// Clockwise, in degrees.
        float turn = 0;
        Vec2 scale{1, 1};
    };

    std::string name;
    Pose pose;
    /// From the bone's own space into the skeleton node's.
    Transform world;

    /// In the skeleton node's space, where its children live.
    Vec2 worldPosition() const { return world.origin; }
    Vec2 worldScale() const { return {world.xAxis.length(), world.yAxis.length()}; }
    /// The bone's own turn, counter-clockwise: negate it for a node.
    float rotation() const { return -pose.turn; }
};

struct Slot {
    std::string name;
    /// Belongs to the code and outlasts animations. It is clamped to 0..1 when drawn.
    float alpha = 1;
    int attachment = SkeletonData::kNone;
};

class Skeleton : public Node {
public:
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);
    explicit Skeleton(Ref<SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // An unknown name is reported, and gives null or is ignored. The pointers last as long as the skeleton.

    const Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name);
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    /// Starts at once, blended from the present pose, and drops the track's queue. Once over it holds its
    /// last pose.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Starts `delay` after the animation before it ends; behind a looping one, after the present loop.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// The figure keeps its present pose.
    void clearTracks() { tracks_.clear(); }
    void clearTrack(int track) { tracks_.erase(track); }
    /// Empty when the track has none. A finished animation stays current until another takes its place.
    std::string currentAnimation(int track) const;
    /// That of the highest track.
    std::string currentAnimation() const;
    bool hasQueuedAnimation(int track) const;

    /// Bones and attachments; the slots' alphas stay.
    void setToSetupPose();

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loops;
        float delay = 0;
    };
    struct Track {
        std::deque<Entry> entries;
        float time = 0;
        /// When, on the current entry's clock, it gives way to the next.
        float handOver = 0;

        void planHandOver();
    };

    void advance() override;
    void draw(Canvas& canvas, const Transform& toWorld) const override;
    Rect contentBox() const override;

    const SkeletonData::Animation* findAnimation(const std::string& name) const;
    void reportUnknown(const char* kind, const std::string& name) const;
    void startBlend();
    void resetPose();
    void strikePose();
    void apply(const SkeletonData::Animation& animation, float time);
    void placeBones();
    /// From skeleton space in the set-up pose to where the slot is now.
    Transform slotTransform(size_t slot) const;

    Ref<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
    std::vector<Bone::Pose> blendFrom_;
    float blendLeft_ = 0;
};

}  // namespace engine
