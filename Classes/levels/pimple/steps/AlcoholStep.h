// Step 2: the bottle is opened, the swab dipped, and each of the seven spots rubbed with it.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class AlcoholStep : public DragStep {
public:
    explicit AlcoholStep(PimpleView& level);

    void press(Vec2 finger) override;
    /// The bottle to open; then the swab, dry or wet, by the arrow that points at it.
    void offer() override;

private:
    enum class Stage { Closed, Open, Dipped };

    void onEntry() override;
    void BeganAction() override;
    void work(Vec2 tip) override;
    void onPutBack() override { pointAtSwab(kSlideSeconds); }

    void openBottle();
    void pointAtSwab(float delay);
    bool isSwabAtBottle() const;
    void dipSwab();
    void Tool2Action(int spot);
    void Panel2Done();

    Ref<Sprite> bottle_;
    Ref<Sprite> cap_;
    /// Stands in for the swab while it goes into the bottle.
    Ref<Sprite> dippingSwab_;
    Stage stage_ = Stage::Closed;
    std::array<int, kSpotCount> rubs_{};
};

}  // namespace mira
