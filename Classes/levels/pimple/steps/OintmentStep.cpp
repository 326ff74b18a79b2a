/*
 * Works through the face spots in two turns: work() lets the held tube cream a spot, then drag()
 * counts finger moves over the hand until the cream is gone. squeeze() sets creamedSpot_ and rubs_
 * for the spot in hand, and the later methods rely on them. Panel6Action() then offers again or,
 * after the last spot, ends the step.
 */
#include "levels/pimple/steps/OintmentStep.h"

namespace mira {
namespace {

constexpr DragTool kTube{.inTray = {"PV_PanelTool_7.png", lowered({374, 129}), 0.67f, 332},
                         .inHand = {"PV_OpenTube.png", {0, -30}, 0.8f, 276},
                         .end = {-122, 88},
                         .cue = Cue::Ointment};

struct Places {
    Vec2 tube, hand;
};

// Indexed by the spot numbers of kFaceSpots, so both tables must keep the same order.
constexpr Places kPlaces[kSpotCount] = {
    {.tube = {380, 863}, .hand = {296, 764}}, {.tube = {352, 673}, .hand = {278, 574}},
    {.tube = {400, 628}, .hand = {315, 539}}, {.tube = {528, 635}, .hand = {445, 543}},
    {.tube = {423, 690}, .hand = {347, 596}}, {.tube = {438, 861}, .hand = {360, 769}},
    {.tube = {422, 603}, .hand = {338, 517}},
};

// In moves of the finger over the hand.
constexpr int kRubsToSpread = 11;
constexpr int kRubsToThin = 21;
constexpr int kRubsToFinish = 41;

}  // namespace

OintmentStep::OintmentStep(PimpleView& level)
    : DragStep(level, kTube, kFaceSpots), hand_(createSprite(this, "PV_Hand.png", kParked, kHandZ)) {
    hand_->setScale(0.7f);
    hand_->setAnchor({0.5f, 0.7f});  // At the fingertip, so that the cream shows round it.
    hand_->setVisible(false);
}

void OintmentStep::drag(Vec2 finger) {
    DragStep::drag(finger);
    // Moves made while the hand is hidden do not count as rubs.
    if (hand_->isVisible() && hand_->boundingBox().contains(finger)) TubeAction();
}

void OintmentStep::work(Vec2 tip) {
    if (const std::vector<int> spots = targetsAt(tip); !spots.empty()) squeeze(spots.front());
}

void OintmentStep::squeeze(int spot) {
    creamedSpot_ = spot;
    rubs_ = 0;
    setDown(kPlaces[spot].tube);
    heldTool_->runAction(sequence(wait(0.8f), hide()));
    audio().playEffect("Tube Use.mp3");
    // exchange() returns the old flag, so the explanation is cued at the first squeeze only.
    if (!std::exchange(hasExplainedRubbing_, true)) level_.cue(Cue::Rub, 0.9f);
    patient().act({"Tube_Use", "Idle_Sad"});
    patient().cryOut("Girl_Tube_Use.mp3");
    patient().cream(spot).runAction(sequence(wait(0.4f), scaleTo(0.5f, 1)));
    hand_->setPosition(kPlaces[spot].hand);
    sway(hand_);
    hand_->runAction(sequence(wait(0.7f), show()));
    // The hand shows where to rub until the cream is rubbed in.
    level_.remindOfStep({.cue = [this] { hand_->setVisible(true); }, .line = PimpleView::lineOf(Cue::Rub)});
}

void OintmentStep::TubeAction() {
    playRubbing("tube rub.mp3");
    Sprite& cream = patient().cream(creamedSpot_);
    // One move adds one rub, so no threshold is jumped over: the 11th sets opacity 150, the 21st
    // 100, and the 41st 0, which finishes the spot. Other counts leave the cream as it is.
    switch (++rubs_) {
        case kRubsToSpread: return cream.setOpacity(150);
        case kRubsToThin: return cream.setOpacity(100);
        case kRubsToFinish: cream.setOpacity(0); return Panel6Action();
    }
}

void OintmentStep::Panel6Action() {
    hand_->stopAllActions();
    hand_->setVisible(false);
    // Has to come before areAllFinished() is asked, or the last spot would lead to another offer.
    finishTarget(creamedSpot_);
    patient().clearSpot(creamedSpot_);
    level_.burstAt(kFaceSpots[creamedSpot_].at, 0);
    restoreTool();
    CommonToolDone();
    if (!areAllFinished()) {
        patient().relax();
        return offer();
    }

    patient().LaughAnimation();
    level_.finishTool(BoardEntry::Ointment);
    level_.say("Feeling much better now.mp3");
    scheduleOnce(&OintmentStep::ToolExit, 0.5f);
}

}  // namespace mira
