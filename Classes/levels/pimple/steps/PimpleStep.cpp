/*
 * Gives a step its entrance and exit. The tray is built off stage, enter() slides it in and
 * schedules offer(), and leave() stops the timers and the parts' actions before the tray slides
 * out and the step hides itself.
 */
#include "levels/pimple/steps/PimpleStep.h"

namespace mira {

PimpleStep::PimpleStep(PimpleView& level) : level_(level), tray_(addChild(make<Node>(), kTrayZ)) {
    constexpr Vec2 kInTheWings{1000, 0};
    createSprite(tray_, "PV_Tray.png", lowered({383, 134}));
    tray_->setPosition(kInTheWings);
}

void PimpleStep::enter() {
    isInPlay_ = true;
    tray_->runAction(moveTo(kSlideSeconds, {}));
    onEntry();
    // Once the level is on stage: the first step enters as it is built.
    scheduleOnce(&PimpleStep::offer, 0);
}

void PimpleStep::leave() {
    isInPlay_ = false;
    level_.stepDone();
    unscheduleAll();
    // Only direct children are stopped and hidden here; the tools are children of the tray, so
    // they stay on it as it slides out.
    for (const Ref<Node>& part : children()) {
        part->stopAllActions();
        part->setVisible(part == tray_);
    }
    slideOut(tray_);
    runAction(sequence(wait(kSlideSeconds), hide()));
}

Ref<Sprite> PimpleStep::layOnTray(const ToolPicture& tool) {
    Ref<Sprite> sprite = createSprite(tray_, tool.file, tool.at, kToolZ);
    sprite->setRotation(tool.rotation);
    sprite->setScale(tool.scale);
    return sprite;
}

void PimpleStep::ScaleInOutEffectCall(Sprite* tool, float seconds) {
    tool->runAction(after(kSlideSeconds, [=] { pulse(tool, seconds); }));
}

void PimpleStep::beckon(Sprite* tool, float seconds) {
    // The wait in ScaleInOutEffectCall() counts as an action too, so no second pulse starts during
    // the slide.
    if (!tool->hasActions()) pulse(tool, seconds);
}

void PimpleStep::settle(Sprite* tool, const ToolPicture& rest) {
    tool->stopAllActions();
    tool->setScale(rest.scale);
}

Ref<Sprite> PimpleStep::addArrow(Vec2 at, Vec2 target, float bob, float seconds) {
    constexpr float kPointingRight = 267, kPointingLeft = 92;
    Ref<Sprite> arrow = createSprite(this, "Common_ArrowIndication.png", at, kArrowZ);
    // An arrow at x 176 with its target at x 378 stands to the left, so it points right.
    arrow->setRotation(at.x < target.x ? kPointingRight : kPointingLeft);
    arrow->runAction(repeatForever(sequence(moveTo(seconds, at + Vec2{bob, 0}), moveTo(seconds, at))));
    return arrow;
}

}  // namespace mira
