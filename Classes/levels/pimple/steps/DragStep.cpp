/*
 * Carries a tool from the tray to its targets and back. press() swaps the tray picture for the
 * held one, drag() moves that and passes its working end to work(), and release() sends it home.
 * The derived step decides in work() which targets are finished, and isHeld_ shuts out drags and
 * releases once the tool has left the finger.
 */
#include "levels/pimple/steps/DragStep.h"

#include <algorithm>

namespace mira {

DragStep::DragStep(PimpleView& level, const DragTool& tool, std::span<const Target> targets)
    : PimpleStep(level),
      trayTool_(layOnTray(tool.inTray)),
      heldTool_(createSprite(this, tool.inHand.file, kParked, kHeldZ)),
      tool_(tool) {
    heldTool_->setAnchor(tool.anchor);
    heldTool_->setScale(tool.inHand.scale);
    heldTool_->setRotation(tool.inHand.rotation);
    for (const Target& target : targets) {
        const float bob = target.arrowAt.x < target.at.x ? 10 : -15;
        goals_.push_back({&target, addArrow(target.arrowAt, target.at, bob, 0.4f)});
        goals_.back().arrow->setScale(0.7f);
    }
    showArrows(false);
}

void DragStep::onEntry() {
    level_.cue(tool_.cue, tool_.cueDelay);
    if (tool_.pulseSeconds > 0) ScaleInOutEffectCall(trayTool_, tool_.pulseSeconds);
}

// The finger

void DragStep::press(Vec2 finger) {
    // The tray picture is hidden while the tool is away, so it can't be taken a second time before
    // it is back.
    if (areAllFinished() || !trayTool_->isVisible() || !isOnTool(*trayTool_, finger)) return;
    level_.Tap_Sound();
    level_.HideUI();
    level_.hints().HideArrowHint();
    isHeld_ = true;
    settle(trayTool_, tool_.inTray);
    trayTool_->setVisible(false);
    // A flight home or a delayed hide() may still be running, and would take the tool from the
    // finger.
    heldTool_->stopAllActions();
    heldTool_->setVisible(true);
    heldTool_->setRotation(tool_.inHand.rotation);
    heldTool_->setPosition(finger + tool_.inHand.at);
    BeganAction();
}

void DragStep::drag(Vec2 finger) {
    if (!isHeld_) return;
    // Move first: onHeldTool() reads the pose that this sets.
    heldTool_->setPosition(finger + tool_.inHand.at);
    work(onHeldTool(tool_.end));
}

void DragStep::release() {
    if (!isHeld_) return;
    returnTool();
    CommonToolDone();
    onPutBack();
    offer();
}

// What it asks for

void DragStep::offer() {
    if (areAllFinished()) return level_.stepDone();
    level_.remindOfStep({.cue = [this] { beckonTool(); }, .line = PimpleView::lineOf(tool_.cue)});
}

void DragStep::beckonTool() {
    // A tool that lies still from the start pulses as the others do.
    constexpr float kPulseSeconds = 0.5f;
    beckon(trayTool_, tool_.pulseSeconds > 0 ? tool_.pulseSeconds : kPulseSeconds);
}

Vec2 DragStep::onHeldTool(Vec2 fromMiddle) const {
    // Picture coordinates start at a corner, so half the size is added. On a picture of 40 by 200,
    // {-3, 100} from the middle becomes {17, 200}.
    const Size size = heldTool_->contentSize();
    return heldTool_->transform().apply(Vec2{size.width / 2, size.height / 2} + fromMiddle);
}

// The targets

std::vector<int> DragStep::targetsAt(Vec2 tip) const {
    // A box and not a circle, so a target in its corner counts too. The result is a list of its
    // own, which callers can walk while they finish targets.
    constexpr Size kReach{48, 48};
    const auto placeOf = [this](int i) { return patient().placeOf(*goals_[i].target); };
    std::vector<int> reached;
    for (int i = 0; i < std::ssize(goals_); ++i) {
        if (!goals_[i].isFinished && Rect::around(tip, kReach).contains(placeOf(i))) reached.push_back(i);
    }
    std::ranges::sort(reached, {}, [&](int i) { return distance(tip, placeOf(i)); });
    return reached;
}

void DragStep::finishTarget(int target) {
    goals_[target].isFinished = true;
    goals_[target].arrow->setVisible(false);
    if (areAllFinished()) level_.stepDone();
}

// Also true for a step without targets, whose tool then can't be picked up.
bool DragStep::areAllFinished() const { return std::ranges::all_of(goals_, &Goal::isFinished); }

void DragStep::showArrows(bool shown) {
    for (const Goal& goal : goals_) goal.arrow->setVisible(shown && !goal.isFinished);
}

// The tool

// The tool works where it lies, and the step asks for nothing until it is done.
void DragStep::setDown(Vec2 place) {
    // Clears isHeld_, so later moves don't drag the tool off its place and lifting the finger
    // doesn't send it home.
    letGo();
    level_.stepDone();
    heldTool_->setPosition(place);
}

void DragStep::letGo() {
    isHeld_ = false;
    showArrows(false);
    level_.ShowUI();
}

void DragStep::returnTool() {
    flyBack(heldTool_, tool_.inTray.at);
    // The tray picture shows only after the slide, and until then press() refuses the tool.
    trayTool_->runAction(sequence(wait(kSlideSeconds), show()));
}

void DragStep::restoreTool() {
    // Not before CommonToolDone() gives the touches back: a tool that shows in the tray while they are off
    // ignores the press that the child makes at once.
    heldTool_->runAction(sequence(wait(kToolLockSeconds), hide()));
    trayTool_->runAction(sequence(wait(kToolLockSeconds), show()));
}

// Leaves the tool where it is; the caller pairs this with returnTool() or restoreTool().
void DragStep::CommonToolDone() {
    letGo();
    toolSound_.stop();
    level_.Touch_Method(kToolLockSeconds);
}

void DragStep::playRubbing(const std::string& sound) {
    // The pending timer is the gate: after a start at 0 s, a call at 0.3 s is ignored, and one
    // after 0.57 s starts the sound again.
    if (isScheduled(&DragStep::SFXEnable)) return;
    toolSound_.say(sound);
    scheduleOnce(&DragStep::SFXEnable, 0.57f);
}

}  // namespace mira
