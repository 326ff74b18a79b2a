/*
 * Lets both ends of one swab wipe pimples, on top of the dragging and target keeping of DragStep.
 * Each wipe records the end used, which picks the swab's pictures, and the last one credits the
 * tool and opens the reward.
 */
#include "levels/pimple/steps/CleaningStep.h"

namespace mira {
namespace {

struct SwabLook {
    const char* inTray;
    const char* inHand;
};

/// By the ends that have been used.
constexpr SwabLook kLooks[] = {
    {"PV_PanelTool_6.png", "PV_moveing_bud.png"},
    {"PV_drt_bud_1.png", "PV_drt_bud1.png"},
    {"PV_drt_bud_2.png", "PV_drt_bud2.png"},
    {"PV_drt_bud_3.png", "PV_drt_bud3.png"},
};

// DragStep keeps a reference to this table, so it has to stay static.
constexpr DragTool kSwab{.inTray = {kLooks[0].inTray, lowered({421, 142})},
                         .inHand = {kLooks[0].inHand, {}, 1, kLeanInHand},
                         .end = {-3, 100},
                         .pulseSeconds = 0.5f,
                         .cue = Cue::CleaningSwab};
/// Its lower end, from the middle of its picture.
constexpr Vec2 kLowerTip{0, -100};

}  // namespace

CleaningStep::CleaningStep(PimpleView& level) : DragStep(level, kSwab, kPimples) {}

void CleaningStep::work(Vec2 tip) {
    for (const int pimple : targetsAt(tip)) wipe(pimple, kUpperEnd);
    // Pimples finished by the upper end are no longer found here, so none is wiped twice in one
    // move.
    for (const int pimple : targetsAt(onHeldTool(kLowerTip))) wipe(pimple, kLowerEnd);
    if (areAllFinished()) finish();
}

void CleaningStep::wipe(int pimple, End end) {
    finishTarget(pimple);
    // Once the swab has found a pimple, the child needs no more pointing.
    showArrows(false);
    audio().playEffect("Cotton bud.mp3");
    patient().yellowPimple(pimple).runAction(scaleTo(0.5f, 0));
    level_.burstAt(kPimples[pimple].at, 0.2f);
    // The bits index kLooks: upper end first gives 1, then the lower 1 | 2 = 3. Using the same end
    // again changes nothing.
    usedEnds_ |= end;
    heldTool_->setImage(kLooks[usedEnds_].inHand);
    trayTool_->setImage(kLooks[usedEnds_].inTray);
}

void CleaningStep::finish() {
    constexpr float kUntilReward = 2;
    returnTool();
    CommonToolDone();
    level_.finishTool(BoardEntry::CleaningSwab, 0.5f);
    level_.say("Nice.mp3");
    // Has to follow CommonToolDone(), whose own lock it replaces, to keep touches off until the
    // reward.
    level_.Touch_Method(kUntilReward);
    scheduleOnce(&CleaningStep::CallReward, kUntilReward);
}

}  // namespace mira
