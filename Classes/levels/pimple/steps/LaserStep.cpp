#include "levels/pimple/steps/LaserStep.h"

namespace mira {
namespace {

/// Turned on from the slope of its picture, it stands nearly upright in the hand: carried up from the tray to
/// either dot, its lens rises between her eyes with its slim body below it, not across her right eye. Set
/// down to fire, it takes the slope of its picture again.
constexpr float kLean = 30;

// The laser lies in the middle of the tray, like the other tools.
constexpr DragTool kLaser{.inTray = {"PV_PanelTool_4.png", lowered({390, 132})},
                          .inHand = {"PV_moveing_laser.png", {}, 1, kLean},
                          .anchor = {0.8f, 0.8f},
                          .end = {-60, 620},
                          .pulseSeconds = 0.5f,
                          .cue = Cue::Laser};

/// The laser comes from the right, so the arrows stand on the left.
constexpr Target kMarks[kMarkCount] = {
    {kFaceSpots[kPimpleCount].bone, kFaceSpots[kPimpleCount].at, {315, 770}},
    {kFaceSpots[kPimpleCount + 1].bone, kFaceSpots[kPimpleCount + 1].at, {293, 520}},
};
/// Where it fires from, turned as its picture is drawn, so that its beam meets the mark and its body lies
/// beside her eye.
constexpr Vec2 kFiringPlaces[kMarkCount] = {{571, 583}, {550, 334}};
constexpr Vec2 kBeamOnLaser{80, 1375};
constexpr float kZapSeconds = 1.49f;

}  // namespace

LaserStep::LaserStep(PimpleView& level)
    : DragStep(level, kLaser, kMarks), beam_(createSprite(heldTool_, "PV_Laser2.png", kBeamOnLaser)) {
    beam_->setVisible(false);
    beam_->runAction(repeatForever(animate({"PV_Laser1.png", "PV_Laser2.png"}, 0.2f)));
}

void LaserStep::work(Vec2 tip) {
    if (const std::vector<int> marks = targetsAt(tip); !marks.empty()) zap(marks.front());
}

void LaserStep::zap(int mark) {
    zappedMark_ = mark;
    finishTarget(mark);
    heldTool_->setRotation(0);
    setDown(kFiringPlaces[mark]);
    beam_->setVisible(true);
    audio().playEffect("Laser Gun.mp3");
    patient().act({"Pain_Stap_1", "Pain_Stap_2"});
    patient().cryOut("Girl_Pain_Stap_2.mp3");
    level_.burstAt(kMarks[mark].at, 1);
    level_.Touch_Method(kZapSeconds);
    scheduleOnce(&LaserStep::Panel3Action, kZapSeconds);
}

void LaserStep::Panel3Action() {
    beam_->setVisible(false);
    patient().fadeMark(zappedMark_);
    CommonToolDone();
    if (!areAllFinished()) {
        patient().act({"Pain_Stap_3", "Idle"});
        patient().idleAgainIn(0);
        returnTool();
        return offer();
    }
    patient().act({"Pain_Stap_3", "Laugh", "Idle"});
    patient().cryOut("Girl_Laugh.mp3");
    patient().idleAgainIn(4);
    level_.finishTool(BoardEntry::Laser);
    ToolExit();
}

}  // namespace mira
