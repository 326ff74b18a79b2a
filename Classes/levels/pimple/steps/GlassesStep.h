// Step 1: a tap takes off Mira's broken glasses.
#pragma once

#include "levels/pimple/steps/PimpleStep.h"

namespace mira {

class GlassesStep : public PimpleStep {
public:
    explicit GlassesStep(PimpleView& level);

    void press(Vec2 finger) override;

    void offer() override;

private:
    /// Hidden on her face, where it takes the tap, until she has them off.
    Ref<Sprite> glasses_;
    Ref<Sprite> arrow_;
};

}  // namespace mira
