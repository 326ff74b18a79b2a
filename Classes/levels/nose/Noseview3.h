// The third nose scene: under the x-ray the bone is set straight, its crack is healed and the nose gets a
// supporter.
#pragma once

#include "levels/nose/NoseScene.h"

namespace mira {

class Noseview3 : public Creatable<Noseview3, NoseScene> {
public:
    Noseview3();

    /// How far a picture that points up and to the left must turn to point from `b` to `a`.
    static float getRotationAngle(Vec2 a, Vec2 b) {
        return 135 - toDegrees(std::atan2(a.y - b.y, a.x - b.x));
    }

private:
    enum class Step { Tweezers, Tube, Supporter };

    void Create_PlayArea() override;
    Ref<Sprite> createTweezerArm(const char* file, Vec2 tip, int z);
    void useTool(const Rect& reach) override;
    void touchScene(Vec2 finger) override;
    void strokeScene(Vec2 finger) override;
    void releaseScene() override;
    void Redirect() override;

    void gripBone();
    void pushBone(float rise);
    void layTube();
    void putOnSupporter();

    Ref<Sprite> crack_;
    Ref<Sprite> bone_;
    /// The tweezers at the bone, which lies between their arms.
    Ref<Sprite> frontArm_;
    Ref<Sprite> backArm_;
    Ref<Ointment> ointment_;
    bool isBoneGripped_ = false;
    /// Where the finger came down on the tweezers, while it stays down.
    std::optional<float> pushFrom_;
};

}  // namespace mira
