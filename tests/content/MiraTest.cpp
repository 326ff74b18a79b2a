// Mira's figures, played frame by frame: every animation moves her, those ending in "_EB" blink, and her face
// stays under the pictures that the levels lay over it. With MIRA_SHOTS set to a folder, each animation also
// leaves a strip of frames there, to look at.
#include <cstdlib>

#include "engine/render/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "support/OnStage.h"

namespace mira {
namespace {

/// A bone that moves less than this, in units, is taken for one that keeps still.
constexpr float kStill = 1;
/// As far as the nose may stray: the bruise, the glasses and the hit spots lie at fixed places on her face.
constexpr float kNoseReach = 12;
constexpr int kFramesInStrip = 8;

struct Figure {
    const char* json;
    const char* atlas;
    Vec2 place;
    /// What a strip shows of it.
    Rect frame;
    /// Whether levels lay pictures over her face.
    bool isPatient;
};
constexpr Figure kFigures[] = {
    {"Girl.json", "Girl.atlas", {362, 9}, {140, 300, 480, 620}, true},
    {"character.json", "character.atlas", {0, 0}, {0, 0, 560, 1040}, false},
};

class Mira : public OnStage {
protected:
    Ref<Skeleton> place(const Figure& figure) {
        scene->removeAllChildren();
        Ref<Skeleton> mira = scene->addChild(make<Skeleton>(figure.json, figure.atlas));
        mira->setPosition(figure.place);
        return mira;
    }

    /// The head and shoulders at evenly spread moments of one play of the animation, side by side.
    void saveStrip(const Figure& figure, const std::string& animation, float duration) {
        const char* folder = std::getenv("MIRA_SHOTS");
        if (!folder) return;
        Ref<Skeleton> mira = place(figure);
        mira->setPosition(mira->position() - Vec2{figure.frame.x, figure.frame.y});
        // Her face as most levels show it, without the glasses that hide her eyes.
        for (Slot& slot : mira->slots()) {
            if (slot.name.starts_with("Googles")) slot.alpha = 0;
        }
        mira->setAnimation(1, animation, false);
        const int width = int(figure.frame.width);
        Image strip(width * kFramesInStrip, int(figure.frame.height));
        for (int frame = 0; frame < kFramesInStrip; ++frame) {
            const Image shot = RenderTexture(figure.frame.size()).capture(*mira, {255, 248, 238, 255});
            for (int row = 0; row < shot.height; ++row) {
                for (int x = 0; x < shot.width; ++x) strip.at(frame * width + x, row) = shot.at(x, row);
            }
            run(duration / (kFramesInStrip - 1));
        }
        EXPECT_TRUE(strip.savePng(formatText("%s/%s-%s.png", folder, figure.json, animation.c_str())));
    }
};

TEST_F(Mira, EveryAnimationMovesHerBlinksIfItSaysSoAndKeepsHerNoseInPlace) {
    for (const Figure& figure : kFigures) {
        const Ref<Skeleton> first = place(figure);  // keeps the data alive while others take the stage
        const SkeletonData& data = first->data();
        for (const SkeletonData::Animation& animation : data.animations) {
            SCOPED_TRACE(formatText("%s %s", figure.json, animation.name.c_str()));
            Ref<Skeleton> mira = place(figure);
            step();
            std::vector<Vec2> setUp;
            for (const Bone& bone : mira->bones()) setUp.push_back(bone.worldPosition());
            const Bone* nose = mira->findBone("Nose-Injury");
            const Vec2 noseAtRest = nose->worldPosition();

            mira->setAnimation(1, animation.name, false);
            const Slot* lids = mira->findSlot("lids");
            float farthest = 0;
            float noseFarthest = 0;
            bool blinked = false;
            for (int frame = 0; frame <= int(animation.duration * kStepsPerSecond); ++frame) {
                step();
                for (size_t i = 0; i < setUp.size(); ++i) {
                    farthest = std::max(farthest, distance(mira->bones()[i].worldPosition(), setUp[i]));
                }
                noseFarthest = std::max(noseFarthest, distance(nose->worldPosition(), noseAtRest));
                blinked = blinked || data.attachments[size_t(lids->attachment)].name == "lids-closed";
            }
            EXPECT_GT(farthest, kStill);
            if (figure.isPatient) {
                EXPECT_LT(noseFarthest, kNoseReach);
            }
            if (animation.name.ends_with("_EB")) {
                EXPECT_TRUE(blinked);
            }
            saveStrip(figure, animation.name, animation.duration);
        }
    }
}

TEST_F(Mira, HerNoseAndTheSpotsOnHerFaceLieWhereTheLevelsAim) {
    constexpr Vec2 kNoseOnScreen{378, 615};
    constexpr float kNear = 6;
    const Figure& girl = kFigures[0];
    Ref<Skeleton> mira = place(girl);
    step();
    EXPECT_LT(distance(mira->position() + mira->findBone("Nose-Injury")->worldPosition(), kNoseOnScreen),
              kNear);

    const SkeletonData& data = mira->data();
    const Rect face = data.attachments[size_t(mira->findSlot("face")->attachment)].box;
    for (const char* spot :
         {"Pimple_1", "Pimple_2", "Pimple_3", "Pimple_4", "Pimple_5", "dot-spot", "dot-spot2"}) {
        EXPECT_TRUE(face.contains(mira->findBone(spot)->worldPosition())) << spot;
    }
}

}  // namespace
}  // namespace mira
