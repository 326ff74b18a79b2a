// A sprite that is pinned to a bone of a skeleton, so that what lies on a face, such as a dab of cream or a
// plaster, moves with it.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

class SkeletonSprite : public Sprite {
public:
    /// A new child of `skeleton`; null when the picture can't be loaded.
    static Ref<SkeletonSprite> create(const std::string& file, Skeleton* skeleton);
    /// Shows only `region` of the picture.
    static Ref<SkeletonSprite> create(const std::string& file, Rect region, Skeleton* skeleton);
    /// Empty, and without a skeleton to follow.
    static Ref<SkeletonSprite> create() { return make<SkeletonSprite>(); }

    bool initWithFile(const std::string& file, Skeleton* skeleton);
    bool initWithFile(const std::string& file, Rect region, Skeleton* skeleton);

    /// After an unknown name the sprite stays where it is.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float x, float y);
    void AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY, float rotation);
    const Bone* GetBone() const { return bone_; }
    Skeleton* getSkeletonNode() const { return skeleton_; }

    // What the sprite takes from its bone. The rest is left to the scene.

    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    // What is added to the bone's values.

    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void SetOffsetRotation(float degrees) { rotationOffset_ = degrees; }
    void SetOffsetScaleX(float offset) { scaleOffset_.x = offset; }
    void SetOffsetScaleY(float offset) { scaleOffset_.y = offset; }
    float GetOffsetX() const { return offset_.x; }
    float GetOffsetY() const { return offset_.y; }
    float GetOffsetRotation() const { return rotationOffset_; }
    float GetOffsetScaleX() const { return scaleOffset_.x; }
    float GetOffsetScaleY() const { return scaleOffset_.y; }

    // Notes for the sprite's owner. They change nothing in how it follows.

    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool isForced) { isVisibilityForced_ = isForced; }
    bool GetForcedVisibility() const { return isVisibilityForced_; }
    /// An unknown name is reported, and kept all the same.
    void ExcludedAnimationInList(const std::string& name);

private:
    bool initWithFrame(SpriteFrame frame, Skeleton* skeleton);
    void update() override;

    Skeleton* skeleton_ = nullptr;
    const Bone* bone_ = nullptr;
    Vec2 offset_;
    Vec2 scaleOffset_;
    float rotationOffset_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    int track_ = 0;
    bool isVisibilityForced_ = false;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace mira
