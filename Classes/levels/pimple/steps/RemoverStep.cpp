#include "levels/pimple/steps/RemoverStep.h"

namespace mira {
namespace {

constexpr DragTool kRemover{
    .inTray = {.file = "PV_PanelTool_5.png", .at = lowered({384, 126}), .rotation = 137},
    .inHand = {"PV_PanelTool_5.png", {0, 30}, 1, kLeanInHand},
    .end = {-20, 75},
    .pulseSeconds = 0.5f,
    .cue = Cue::Remover};

struct Pressing {
    Vec2 at;
    float rotation = 0;
    /// Where it leaves her face by, on its way home, if not straight.
    std::optional<Vec2> leaveBy{};
};

/// On her forehead the spoon is turned over, so that its handle lies in her hair and not across her eye, and
/// it leaves sideways, beside her face, so that it passes neither over her eye as it flies home nor as it
/// turns.
constexpr Pressing kPressings[kPimpleCount] = {
    {{293, 834}, 180, Vec2{110, 760}}, {{304, 486}}, {{352, 445}}, {{476, 453}}, {{373, 508}}};
constexpr float kPressSeconds = 0.6f;

}  // namespace

RemoverStep::RemoverStep(PimpleView& level) : DragStep(level, kRemover, kPimples) {}

void RemoverStep::work(Vec2 tip) {
    if (const std::vector<int> pimples = targetsAt(tip); !pimples.empty()) squeeze(pimples.front());
}

void RemoverStep::squeeze(int pimple) {
    pressed_ = pimple;
    finishTarget(pimple);
    setDown(kPressings[pimple].at);
    heldTool_->setRotation(kPressings[pimple].rotation);
    audio().playEffect("pimple remove.mp3");
    patient().yellowPimple(pimple).runAction(scaleTo(0.5f, 1));
    patient().act({"Pimple_remover_Tool", "Idle"});
    patient().cryOut("Girl_Pimple_remover_Tool.mp3");
    if (!std::exchange(hasWarned_, true)) level_.say("Be careful.mp3");
    level_.burstAt(kPimples[pimple].at, 0.2f);
    level_.Touch_Method(kPressSeconds);
    scheduleOnce(&RemoverStep::Panel5Action, kPressSeconds);
}

void RemoverStep::Panel5Action() {
    flyHome();
    patient().idleAgainIn(kSlideSeconds);
    CommonToolDone();
    if (!areAllFinished()) return offer();
    level_.finishTool(BoardEntry::Remover);
    scheduleOnce(&RemoverStep::ToolExit, 0.7f);
}

void RemoverStep::flyHome() {
    const std::optional<Vec2> leaveBy = kPressings[pressed_].leaveBy;
    if (!leaveBy) {
        heldTool_->setRotation(kRemover.inHand.rotation);
        return returnTool();
    }
    constexpr float kLeg = kSlideSeconds / 2;
    heldTool_->runAction(
        sequence(moveTo(kLeg, *leaveBy),
                 spawn(rotateTo(kLeg, kRemover.inHand.rotation), moveTo(kLeg, kRemover.inTray.at)), hide(),
                 place(kParked)));
    trayTool_->runAction(sequence(wait(kSlideSeconds), show()));
}

}  // namespace mira
