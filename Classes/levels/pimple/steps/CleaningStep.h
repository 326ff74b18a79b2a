// Step 5: either end of a fresh swab wipes the five pimples clean. It closes the first phase.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class CleaningStep : public DragStep {
public:
    explicit CleaningStep(PimpleView& level);

private:
    /// Bits of `usedEnds_`.
    enum End { kUpperEnd = 1, kLowerEnd = 2 };

    void work(Vec2 tip) override;
    void wipe(int pimple, End end);
    void finish();
    void CallReward() { level_.CallReward(); }

    int usedEnds_ = 0;
};

}  // namespace mira
