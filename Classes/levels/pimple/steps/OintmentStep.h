// Step 6: the tube puts cream on a spot, and the bare finger rubs it in; seven times over.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class OintmentStep : public DragStep {
public:
    explicit OintmentStep(PimpleView& level);

    void drag(Vec2 finger) override;

private:
    void work(Vec2 tip) override;
    void squeeze(int spot);
    void TubeAction();
    void Panel6Action();

    /// Shows where to rub, and is the place that counts.
    Ref<Sprite> hand_;
    int creamedSpot_ = 0;
    int rubs_ = 0;
    bool hasExplainedRubbing_ = false;
};

}  // namespace mira
