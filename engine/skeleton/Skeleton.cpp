/*
 * Plays keyed animations on a hierarchy of bones and draws the pictures they carry. advance()
 * moves the tracks' clocks on and hands over to queued animations; strikePose() then rebuilds the
 * pose from the set-up pose: the tracks' values, the blend from the former pose, and last the
 * bones' transforms. bones_ and slots_ share their indices with the lists in data_, which ties
 * poses, parents and attachments together. Drawing and measuring only read the result.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.2f;

}  // namespace

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : Skeleton(SkeletonData::load(jsonFile, atlasFile)) {}

// Null data, which load() gives for an unusable file, becomes an empty set, so data_ is never null
// here.
Skeleton::Skeleton(Ref<SkeletonData> data) : data_(data ? std::move(data) : make<SkeletonData>()) {
    for (const auto& bone : data_->bones) bones_.push_back({bone.name, {}, {}});
    for (const auto& slot : data_->slots) slots_.push_back({slot.name, slot.alpha});
    setToSetupPose();
}

void Skeleton::reportUnknown(const char* kind, const std::string& name) const {
    // A file that failed to load has had its log line.
    if (!bones_.empty()) reportMissing(name, formatText("no such %s in %s", kind, data_->name.c_str()));
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found != bones_.end()) return &*found;
    reportUnknown("bone", name);
    return nullptr;
}

Slot* Skeleton::findSlot(const std::string& name) {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    if (found != slots_.end()) return &*found;
    reportUnknown("slot", name);
    return nullptr;
}

const SkeletonData::Animation* Skeleton::findAnimation(const std::string& name) const {
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    if (!animation) reportUnknown("animation", name);
    return animation;
}

// Tracks

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonData::Animation* animation = findAnimation(name);
    if (!animation) return;
    tracks_[track] = {.entries = {{animation, loop}}};
    // Must come before strikePose(), which overwrites the poses that the blend starts from.
    startBlend();
    strikePose();
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!tracks_.contains(track)) return setAnimation(track, name, loop);
    const SkeletonData::Animation* animation = findAnimation(name);
    if (!animation) return;
    Track& queue = tracks_[track];
    queue.entries.push_back({animation, loop, delay});
    if (queue.entries.size() == 2) queue.planHandOver();
}

void Skeleton::Track::planHandOver() {
    const float length = entries[0].animation->duration;
    // A loop ends with its present round: 2.5 s into a loop of 1 s, the end is (2 + 1) * 1 = 3.
    const float end = entries[0].loops && length > 0 ? (std::floor(time / length) + 1) * length : length;
    // Needs two entries. An animation that is already over counts from now, since its end lies
    // before `time`.
    handOver = std::max(end, time) + entries[1].delay;
}

std::string Skeleton::currentAnimation(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).entries.front().animation->name : "";
}

std::string Skeleton::currentAnimation() const {
    return tracks_.empty() ? "" : currentAnimation(tracks_.rbegin()->first);
}

bool Skeleton::hasQueuedAnimation(int track) const {
    return tracks_.contains(track) && tracks_.at(track).entries.size() > 1;
}

void Skeleton::advance() {
    if (tracks_.empty()) return;
    blendLeft_ = std::max(blendLeft_ - kStepSeconds, 0.0f);
    for (auto& [index, track] : tracks_) {
        track.time += kStepSeconds;
        if (track.entries.size() < 2 || !hasReached(track.time, track.handOver)) continue;
        track.entries.pop_front();
        // The clock belongs to the front entry, so it restarts with the new one, and
        // planHandOver() must see it at zero.
        track.time = 0;
        if (track.entries.size() > 1) track.planHandOver();
        startBlend();
    }
    strikePose();
}

// The pose

void Skeleton::startBlend() {
    blendFrom_.clear();
    // These are the poses as shown, including a blend still running, so a change in mid-blend
    // doesn't jump.
    for (const Bone& bone : bones_) blendFrom_.push_back(bone.pose);
    blendLeft_ = kBlendSeconds;
}

void Skeleton::setToSetupPose() {
    blendLeft_ = 0;
    resetPose();
    placeBones();
}

void Skeleton::resetPose() {
    for (Bone& bone : bones_) bone.pose = {};
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].attachment = data_->slots[i].attachment;
}

void Skeleton::strikePose() {
    resetPose();
    // The map goes through the tracks in rising order: turns and offsets add up, while a higher
    // track's swap overrides a lower one's.
    for (const auto& [index, track] : tracks_) {
        const Entry& entry = track.entries.front();
        const float length = entry.animation->duration;
        // A loop wraps, so 2.5 s of a 1 s animation becomes 0.5; a one-shot stops at its end.
        // Length 0 is kept from fmod(), which would give NaN.
        apply(*entry.animation,
              entry.loops && length > 0 ? std::fmod(track.time, length) : std::min(track.time, length));
    }
    // The former pose's share falls from 1 to 0: with 0.1 s left it is 0.5, and a turn going from
    // 10 to 30 stands at 20. blendFrom_ is read only above 0, when startBlend() has filled it for
    // every bone.
    const float share = blendLeft_ / kBlendSeconds;
    for (size_t i = 0; i < bones_.size() && share > 0; ++i) {
        Bone::Pose& pose = bones_[i].pose;
        const Bone::Pose& before = blendFrom_[i];
        pose = {mix(pose.offset, before.offset, share), std::lerp(pose.turn, before.turn, share),
                mix(pose.scale, before.scale, share)};
    }
    placeBones();
}

void Skeleton::apply(const SkeletonData::Animation& animation, float time) {
    using Kind = SkeletonData::Track::Kind;
    for (const SkeletonData::Track& track : animation.tracks) {
        Bone::Pose& pose = bones_[track.bone].pose;
        const Vec2 value = track.valueAt(time);
        switch (track.kind) {
            case Kind::Rotate: pose.turn += value.x; break;
            case Kind::Move: pose.offset += value; break;
            case Kind::Scale: pose.scale = pose.scale.scaled(value); break;
        }
    }
    for (const SkeletonData::Swap& swap : animation.swaps) {
        if (swap.time <= time) slots_[swap.slot].attachment = swap.attachment;
    }
}

void Skeleton::placeBones() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::BoneSetup& setup = data_->bones[i];
        const Bone::Pose& pose = bones_[i].pose;
        const bool isRoot = setup.parent == SkeletonData::kNone;
        const Vec2 rest = isRoot ? setup.pivot : setup.pivot - data_->bones[setup.parent].pivot;
        const Transform local = Transform::of(rest + pose.offset, {pose.turn, pose.turn}, pose.scale);
        // The parent's world must be up to date by now, so a parent has to come before its
        // children in the list.
        bones_[i].world = isRoot ? local : bones_[setup.parent].world * local;
    }
}

// Attachment boxes lie in skeleton space, so the bone's set-up pivot is taken off first and its
// present transform put on. In the set-up pose the two cancel out.
Transform Skeleton::slotTransform(size_t slot) const {
    const int bone = data_->slots[slot].bone;
    return bones_[bone].world * Transform::of(-data_->bones[bone].pivot, {}, {1, 1});
}

Rect Skeleton::contentBox() const {
    std::optional<Rect> bounds;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].attachment == SkeletonData::kNone) continue;
        const Rect box = slotTransform(i).apply(data_->attachments[slots_[i].attachment].box);
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(Rect{});
}

void Skeleton::draw(Canvas& canvas, const Transform& toWorld) const {
    const Material material{.texture = data_->page};
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].attachment == SkeletonData::kNone) continue;
        const SkeletonData::Attachment& picture = data_->attachments[slots_[i].attachment];
        // The slot's alpha scales the node's opacity and the result is cut to a whole number: 0.5
        // of 255 gives 127.
        const auto alpha = uint8_t(std::clamp(slots_[i].alpha, 0.0f, 1.0f) * float(opacity()));
        canvas.drawPicture(material, toWorld * slotTransform(i), picture.box, picture.region,
                           color().withAlpha(alpha));
    }
}

}  // namespace engine
