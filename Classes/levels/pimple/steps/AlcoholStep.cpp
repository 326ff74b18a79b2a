#include "levels/pimple/steps/AlcoholStep.h"

namespace mira {
namespace {

constexpr ToolPicture kBottle{"PV_PanelTool_2.png", lowered({225, 190})};
constexpr DragTool kSwab{.inTray = {"PV_PanelTool_3.png", lowered({513, 131})},
                         .inHand = {"PV_moveing_bud.png", {0, 30}, 1, kLeanInHand},
                         .end = {0, 50},
                         .cue = Cue::OpenLid};
/// The swab's stand-in rests upright in the bottle's mouth, as its dip leaves it, its upper end just over the
/// rim. Only a swab brought into the bottle or onto its mouth meets it; one beside the bottle or away from it
/// stays dry.
constexpr float kUpright = -90;
constexpr const char* kWetInTray = "PV_alkohol_buds.png";
/// Over the swab in the tray.
constexpr Vec2 kSwabArrowAt{505, 190};
constexpr float kBottlePulseSeconds = 0.3f;
constexpr const char* kWetInHand = "PV_moveing_bud1.png";

// In moves of the finger over one spot.
constexpr int kRubsToSoak = 30;
constexpr int kRubsToFinish = 31;

/// The middle of the top of its picture, just over the rim.
Vec2 mouthOf(const Sprite& bottle) {
    const Rect box = bottle.boundingBox();
    return {box.centre().x, box.top()};
}

}  // namespace

AlcoholStep::AlcoholStep(PimpleView& level)
    : DragStep(level, kSwab, kFaceSpots),
      bottle_(layOnTray(kBottle)),
      cap_(createSprite(bottle_, "PV_Panel_cap.png", {80, 215})),
      dippingSwab_(createSprite(this, kSwab.inTray.file, mouthOf(*bottle_), kToolZ)) {
    dippingSwab_->setAnchor({1, 0.5f});
    dippingSwab_->setRotation(kUpright);
    dippingSwab_->setVisible(false);
}

void AlcoholStep::onEntry() {
    DragStep::onEntry();
    ScaleInOutEffectCall(bottle_, kBottlePulseSeconds);
}

void AlcoholStep::offer() {
    if (areAllFinished()) return level_.stepDone();
    if (stage_ == Stage::Closed) {
        return level_.remindOfStep({.cue = [this] { beckon(bottle_, kBottlePulseSeconds); },
                                    .line = PimpleView::lineOf(Cue::OpenLid)});
    }
    const Cue line = stage_ == Stage::Dipped ? Cue::ApplyAlcohol : Cue::DipSwab;
    level_.remindOfStep(level_.hints().arrowWant(kSwabArrowAt, 0, Bounce::Down, PimpleView::lineOf(line)));
}

void AlcoholStep::press(Vec2 finger) {
    if (stage_ != Stage::Closed) return DragStep::press(finger);
    if (isOnTool(*bottle_, finger)) openBottle();
}

void AlcoholStep::openBottle() {
    stage_ = Stage::Open;
    level_.Tap_Sound();
    settle(bottle_, kBottle);
    level_.burstAt(kBottle.at, 0);
    cap_->runAction(moveTo(0.7f, {190, 50}));
    pointAtSwab(0.5f);
    level_.cue(Cue::DipSwab, 0.3f);
    level_.finishTool(BoardEntry::Bottle);
    offer();
}

void AlcoholStep::pointAtSwab(float delay) {
    level_.hints().HideArrowHint();
    if (!areAllFinished()) level_.hints().ShowArrowHint(kSwabArrowAt, 0, delay, Bounce::Down);
}

void AlcoholStep::BeganAction() {
    if (stage_ == Stage::Dipped) return showArrows(true);
    level_.hints().ShowArrowHint({227, 310}, 0, 0.1f, Bounce::Down);
}

void AlcoholStep::work(Vec2 tip) {
    if (stage_ == Stage::Dipped) {
        for (const int spot : targetsAt(tip)) Tool2Action(spot);
    } else if (isSwabAtBottle()) {
        dipSwab();
    }
}

bool AlcoholStep::isSwabAtBottle() const {
    // The swab leans in the hand, so its box takes in much air beside it: what has to meet the stand-in is
    // the swab itself, a line from bud to bud.
    constexpr int kPoints = 24;
    const Size size = heldTool_->contentSize();
    const Size standIn = dippingSwab_->contentSize();
    const Rect mouth{0, 0, standIn.width, standIn.height};
    for (int i = 0; i <= kPoints; ++i) {
        const Vec2 onSwab = heldTool_->toWorld({size.width / 2, size.height * float(i) / kPoints});
        if (mouth.contains(dippingSwab_->toLocal(onSwab))) return true;
    }
    return false;
}

void AlcoholStep::dipSwab() {
    constexpr Vec2 kOverBottle = lowered({221, 520}), kInBottle = lowered({221, 505});
    constexpr float kDipSeconds = 0.9f;
    stage_ = Stage::Dipped;
    setDown(dippingSwab_->position());
    heldTool_->setVisible(false);
    heldTool_->setImage(kWetInHand);
    trayTool_->setImage(kWetInTray);
    dippingSwab_->runAction(sequence(show(), spawn(rotateTo(0.5f, kUpright), moveTo(0.5f, kOverBottle)),
                                     moveTo(0.2f, kInBottle), ImageChangeAction::create(kWetInTray),
                                     moveTo(0.2f, kOverBottle), hide()));
    heldTool_->runAction(sequence(wait(kDipSeconds), show(), call(this, &AlcoholStep::returnTool)));
    pointAtSwab(1.5f);
    level_.cue(Cue::ApplyAlcohol, 1.3f);
    offer();
}

void AlcoholStep::Tool2Action(int spot) {
    logDebug("value is %d", spot + 1);
    playRubbing("Cotton bud.mp3");
    Sprite& dab = patient().alcoholDab(spot);
    const int rubs = ++rubs_[spot];
    if (rubs == 1) dab.runAction(fadeTo(1, 150));
    if (rubs == kRubsToSoak) {
        dab.stopAllActions();
        dab.runAction(fadeTo(1, 255));
    }
    if (rubs < kRubsToFinish) return;

    finishTarget(spot);
    level_.burstAt(kFaceSpots[spot].at, 1);
    if (!areAllFinished()) return;
    level_.say("Good .mp3");
    scheduleOnce(&AlcoholStep::Panel2Done, 1);
}

void AlcoholStep::Panel2Done() {
    patient().dryAlcohol();
    level_.finishTool(BoardEntry::AlcoholSwab);
    CommonToolDone();
    ToolExit();
}

}  // namespace mira
