/*
 * Pins a picture to a bone by copying the bone's scale, rotation and position onto the sprite at
 * each update, combined with the sprite's own offsets. create() with a file loads the picture,
 * starts the updates and hands the sprite to its skeleton as a child; until AttachBone() finds a
 * bone, update() changes nothing.
 */
#include "levels/treatment/SkeletonSprite.h"

namespace mira {

Ref<SkeletonSprite> SkeletonSprite::create(const std::string& file, Skeleton* skeleton) {
    Ref<SkeletonSprite> sprite = create();
    return sprite->initWithFile(file, skeleton) ? skeleton->addChild(sprite) : Ref<SkeletonSprite>();
}

Ref<SkeletonSprite> SkeletonSprite::create(const std::string& file, Rect region, Skeleton* skeleton) {
    Ref<SkeletonSprite> sprite = create();
    return sprite->initWithFile(file, region, skeleton) ? skeleton->addChild(sprite) : Ref<SkeletonSprite>();
}

bool SkeletonSprite::initWithFile(const std::string& file, Skeleton* skeleton) {
    return initWithFrame(SpriteFrame::named(file), skeleton);
}

bool SkeletonSprite::initWithFile(const std::string& file, Rect region, Skeleton* skeleton) {
    return initWithFrame({Texture::load(file), region}, skeleton);
}

bool SkeletonSprite::initWithFrame(SpriteFrame frame, Skeleton* skeleton) {
    if (!frame.texture) return false;
    skeleton_ = skeleton;
    setFrame(std::move(frame));
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const std::string& name) {
    bone_ = skeleton_ ? skeleton_->findBone(name) : nullptr;
    if (!bone_) logError("Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY,
                                float rotation) {
    AttachBone(name, x, y);
    SetOffsetRotation(rotation);
    SetOffsetScaleX(scaleX);
    SetOffsetScaleY(scaleY);
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
    if (!skeleton_ || !skeleton_->data().findAnimation(name)) logError("Invalid Animation Name");
    excludedAnimations_.push_back(name);
}

void SkeletonSprite::update() {
    if (!bone_) return;
    if (followsScale_) {
        // A bone's length counts as the picture's height, so the axes cross.
        const Vec2 stretch = bone_->worldScale() + scaleOffset_;
        // scaleOffset_.x therefore lands on the picture's height: a bone scale of (1, 2) with an
        // offset of (0.5, 0) gives (1.5, 2), set as 2 across and 1.5 up.
        setScale(stretch.y, stretch.x);
    }
    if (followsRotation_) setRotation(rotationOffset_ - bone_->rotation());
    // The offset is added as it stands, not turned with the bone, so on a rotating bone the sprite
    // keeps to the same side of it.
    if (followsPosition_) setPosition(bone_->worldPosition() + offset_);
}

}  // namespace mira
