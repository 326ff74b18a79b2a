// Step 8: one of six face masks is chosen and left on while a timer goes round. It closes the second phase.
#pragma once

#include "levels/pimple/steps/PimpleStep.h"

namespace mira {

class MaskStep : public PimpleStep {
public:
    explicit MaskStep(PimpleView& level);

    void press(Vec2 finger) override;
    /// The box to open, then a mask to pick.
    void offer() override;

private:
    void onEntry() override;
    void createChooser();
    void createClock();
    void openBox();
    void putOnMask(int number);
    void Panel8Action();
    void ViewDone();

    Ref<Sprite> box_;
    Ref<Sprite> chooser_;
    std::vector<Ref<Sprite>> thumbnails_;
    Ref<Sprite> mask_;
    /// A child of the level, over everything else.
    Ref<Layer> clock_;
    Ref<Sprite> clockHand_;
    bool isBoxOpen_ = false;
    bool hasPickedMask_ = false;
};

}  // namespace mira
