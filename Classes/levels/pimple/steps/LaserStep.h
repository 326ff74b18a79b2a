// Step 3: the laser fades the two dark marks.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class LaserStep : public DragStep {
public:
    explicit LaserStep(PimpleView& level);

private:
    void work(Vec2 tip) override;
    void zap(int mark);
    void Panel3Action();

    Ref<Sprite> beam_;
    int zappedMark_ = 0;
};

}  // namespace mira
