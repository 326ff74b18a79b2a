// The first nose scene: Mira in the doctor's chair with a bruised nose. It stays on the stack under the other
// three, and ends the level when the last of them has gone.
#pragma once

#include "levels/nose/NoseScene.h"
#include "levels/treatment/IdleAnimator.h"

namespace mira {

class Noseview : public Creatable<Noseview, NoseScene> {
public:
    Noseview();

private:
    /// The lamp follows the cloth without a tray of its own.
    enum class Step { Glasses, IceBag, XRay, Injection, Cloth };
    enum class Lamp { OutOfPlay, Waiting, Held };

    void Create_PlayArea() override;
    void createGirl();
    void start_animation() { idle_->start(); }
    void react(const char* animation);
    void calmDown();
    /// However much of the level was skipped, she laughs at the end as the treatment has left her: without
    /// her broken glasses and her bruise, and with the plasters that the last scene stuck on her nose.
    void showTreated();

    void remindOfFirstStep() override;
    /// The lamp, waiting beside her to be taken: the ring round its head.
    void remindOfLamp();
    void ToolEntry() override;
    void touchScene(Vec2 finger) override;
    void useTool(const Rect& reach) override;
    void strokeScene(Vec2 finger) override;
    void dropTool() override;
    void releaseScene() override;

    void takeOffGlasses();
    void coolBruise();
    void takeXRay();
    void placeInjection();
    void pushPlunger();
    void layCloth();
    void pickUpLamp(Vec2 finger);
    void shineLamp();

    void Redirect() override;
    void update() override;
    void phase_complete();
    void GotoLevel();

    Ref<Skeleton> girl_;
    Ref<IdleAnimator> idle_;
    Ref<Sprite> lamp_;
    Ref<Sprite> towel_;
    Voice crying_;
    /// Follows her nose while the ice bag is dragged, and stays there for the later tools.
    Vec2 nose_;
    bool isFeelingIce_ = false;
    /// The injection's picture, 1 to 5, or 0 while there is no plunger to push.
    int plunger_ = 0;
    Lamp lampState_ = Lamp::OutOfPlay;
};

}  // namespace mira
