// The second nose scene: Mira is asleep, and her nose is cleaned, opened with the knife and held open with
// tongs.
#pragma once

#include "levels/nose/NoseScene.h"

namespace mira {

class Noseview2 : public Creatable<Noseview2, NoseScene> {
public:
    Noseview2();

private:
    enum class Step { CottonBud, Knife, FirstTongs, SecondTongs };

    void Create_PlayArea() override;
    void useTool(const Rect& reach) override;
    void touchScene(Vec2 finger) override { cut_.touch(finger); }
    void strokeScene(Vec2 finger) override;
    void releaseScene() override { cut_.release(); }
    void Redirect() override;

    void rubSpirit();
    void layKnife();
    void setFirstTongs();
    void setSecondTongs();

    Ref<Sprite> spirit_;
    Ref<Sprite> cutLine_;
    DownStroke cut_;
};

}  // namespace mira
