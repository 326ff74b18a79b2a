// Step 7: the scanner's cold pad goes over Mira's forehead, cheeks and chin.
#pragma once

#include "levels/pimple/steps/DragStep.h"

namespace mira {

class ScannerStep : public DragStep {
public:
    explicit ScannerStep(PimpleView& level);

private:
    void onEntry() override;
    /// The narrator asks for the cold pack at every arrow, so the arrows show while it lies in the tray too.
    void beckonTool() override;
    void showLines() { showArrows(true); }
    void work(Vec2 tip) override;
    void scan(int line);
    void Panel7Action();

    std::vector<Ref<Sprite>> lights_;
    bool hasWarned_ = false;
};

}  // namespace mira
