// Step 4: the remover's loop presses out each of the five pimples.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class RemoverStep : public DragStep {
public:
    explicit RemoverStep(PimpleView& level);

private:
    void work(Vec2 tip) override;
    void squeeze(int pimple);
    void Panel5Action();
    void flyHome();

    int pressed_ = 0;
    bool hasWarned_ = false;
};

}  // namespace mira
