/*
 * Attaches a sprite to a bone of an animated skeleton and checks that position, turn and scale
 * follow it at each step. Unknown bones and pictures are tried as well.
 */
#include "levels/treatment/SkeletonSprite.h"

#include "support/OnStage.h"

namespace mira {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BoneFollowing : public OnStage {
protected:
    Ref<Skeleton> girl = scene->addChild(make<Skeleton>("Girl.json", "Girl.atlas"));
    Ref<SkeletonSprite> dab = SkeletonSprite::create("PV_tubecream.png", girl);
};

TEST_F(BoneFollowing, TracksItsBoneThroughAnAnimationWithoutLag) {
    dab->AttachBone("Pimple_1", 3, -4);
    const Bone& bone = *girl->findBone("Pimple_1");
    const Vec2 start = bone.worldPosition();
    girl->setAnimation(1, "Lookaround_Happy", false);
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        // Compared exactly after each step, so a sprite that was one frame behind would fail.
        ASSERT_EQ(dab->position(), (bone.worldPosition() + Vec2{3, -4}));
        farthest = std::max(farthest, distance(bone.worldPosition(), start));
    }
    // Makes sure the bone really moved, since a still one would pass the loop above.
    EXPECT_GT(farthest, 8);
}

TEST_F(BoneFollowing, TakesTheBonesOwnTurnAndItsScaleCrossedUnlessSwitchedOff) {
    girl->setAnimation(1, "Idle_Sad", false);
    dab->AttachBone("mouth", 0, 0, 0.5f, 0, 0);
    run(1);
    const Vec2 pout = dab->GetBone()->worldScale();
    // The two scales must differ, or crossing them could not be noticed.
    ASSERT_LT(pout.x, pout.y);
    EXPECT_FLOAT_EQ(dab->scaleX(), pout.y);
    EXPECT_FLOAT_EQ(dab->scaleY(), pout.x + 0.5f);

    girl->setAnimation(1, "Right", false);
    dab->AttachBone("head", 0, 0, 0, 0, 10);
    dab->CanUpdateScaling(false);
    dab->setScale(0);
    run(1);
    // Ten degrees are the sprite's own, so more than 11 proves that the bone adds its turn.
    EXPECT_GT(dab->rotation(), 11) << "her head tilts clockwise";
    EXPECT_EQ(dab->scale(), 0);
}

TEST_F(BoneFollowing, UnknownBonesAndPicturesAreReportedAndDoNoHarm) {
    dab->AttachBone("head");
    // Failing to find the new bone also releases the old one: the position set by hand survives a
    // step.
    dab->AttachBone("tail");
    dab->setPosition({1, 2});
    step();
    EXPECT_EQ(dab->position(), (Vec2{1, 2}));
    EXPECT_THAT(errors, Contains(HasSubstr("Can not find Bone")));

    EXPECT_FALSE(SkeletonSprite::create("nothing.png", girl));
    EXPECT_EQ(girl->children().size(), 1u);
}

}  // namespace
}  // namespace mira
