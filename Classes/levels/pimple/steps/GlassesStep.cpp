/*
 * Offers a pair of glasses that is tapped on her face and then slides to the tray. The sprite
 * stays hidden until the tap, so its visibility also tells offer() and press() whether the work is
 * done.
 */
#include "levels/pimple/steps/GlassesStep.h"

namespace mira {
namespace {

constexpr Vec2 kOnFace{378, 642};
constexpr Vec2 kOnTray = lowered({378, 133});

}  // namespace

GlassesStep::GlassesStep(PimpleView& level)
    : PimpleStep(level),
      glasses_(layOnTray({"PV_PanelTool_1.png", kOnFace})),
      arrow_(addArrow({176, 651}, kOnFace, -15, 0.3f)) {
    glasses_->setVisible(false);
    // Undoes the base constructor's parking off stage, so that kOnFace and the finger share
    // coordinates at once.
    tray_->setPosition({});
}

void GlassesStep::offer() {
    if (glasses_->isVisible()) return;
    level_.remindOfStep(
        {.cue = [this] { arrow_->setVisible(true); }, .line = PimpleView::lineOf(Cue::Glasses)});
}

void GlassesStep::press(Vec2 finger) {
    if (glasses_->isVisible() || !isOnTool(*glasses_, finger)) return;
    level_.stepDone();
    level_.Tap_Sound();
    arrow_->setVisible(false);
    patient().takeOffGlasses();
    level_.burstAt(kOnFace, 0);
    level_.say("Good job.mp3");
    glasses_->setVisible(true);
    glasses_->runAction(moveTo(kSlideSeconds, kOnTray));
    scheduleOnce(&GlassesStep::ToolExit, kSlideSeconds + 0.5f);
}

}  // namespace mira
