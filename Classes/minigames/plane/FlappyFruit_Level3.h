// The plane game. Each tap lifts the plane, which flies past walls that stand and hang by turns. The plane
// keeps its place in the window while the course scrolls by.
#pragma once

#include "minigames/round/TimedRound.h"

namespace mira {

class FlappyFruit_Level3 : public Creatable<FlappyFruit_Level3, TimedRound> {
    void init() override;
    void setupScroller();
    void Create_Wall();
    void StartVocal();

    void startPlay() override { Start_View(); }
    void Start_View();
    bool onPlayTouch(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void flap();

    void update() override;
    void scroll();
    void hangMoon();
    bool touchesWall() const;
    void scorePassedWall();
    void crash();

    void suspendPlay() override;
    void stopPlay() override { audio().stopEffect(engineSound_); }
    void onDiscard() override { stopPlay(); }

    /// Carries the scenery and the walls.
    Ref<Node> course_;
    /// The point of the course that is in the middle of the window.
    Ref<Sprite> marker_;
    /// Slides along within the course, so that it seems far away. Busy while the pilot's call sounds.
    Ref<SpriteBatch> sky_;
    Ref<SpriteBatch> walls_;
    Ref<Sprite> moon_;
    Ref<Sprite> plane_;
    size_t wallsPassed_ = 0;
    EffectId engineSound_ = 0;
};

}  // namespace mira
