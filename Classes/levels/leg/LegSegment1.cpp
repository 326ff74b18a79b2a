// The knee's first segment: cool it, x-ray it, cut, and open the cut with two tongs.
#include "levels/leg/Leg_view.h"

namespace mira {

using namespace leg;

namespace {

constexpr Vec2 kBesideBruise{100, 238};
constexpr Vec2 kBesideCut{140, 213};

/// How much of the bruise's opacity one move of the ice bag takes.
constexpr int kCoolingPerMove = 5;

constexpr Vec2 kXrayOnKnee{202, 239};

/// Where the cutter's tip is drawn, from the middle of its picture in the hand, which the finger holds.
constexpr Vec2 kCutterTip{88, -118};
/// Brought with its tip this close to the middle of the mark, the cutter is laid on it.
constexpr float kCutterReach = 60;
/// The cut runs down the mark: the cutter is laid with its tip at the top, and comes to rest at the foot.
constexpr Vec2 kCutTop{194, 250};
constexpr float kCutFoot = 165;
// Drawn down, the tip goes with the finger between these heights, and is through once it is as low as this.
constexpr float kTipHighest = 270;
constexpr float kTipLowest = 17;
constexpr float kTipThrough = 182;

constexpr Vec2 kFirstTongInCut{94.5f, 203};
constexpr Vec2 kSecondTongInCut{290, 198};
constexpr Vec2 kFirstTongPulled{85, 203};
constexpr Vec2 kSecondTongPulled{305, 198};

}  // namespace

/// Puts the tool in the hand under the finger. True when it has reached the knee.
bool Leg_view::dragToKnee() {
    held().setPosition(touchPoint);
    return held().boundingBox().intersects(targetSquare(bruise->position()));
}

void Leg_view::pointAtBruise() { pointAt(kBesideBruise); }

// The ice bag.

void Leg_view::rubIceBag() {
    if (!dragToKnee() || bruise->opacity() == 0) return;
    bruise->setOpacity(bruise->opacity() - kCoolingPerMove);
    if (voiceGate->play("Ice bag.mp3", 1)) playInTurn({"Icepack", "Idle_EB"});
    if (bruise->opacity() > 0) return;

    audio().playEffect("weldone.mp3");
    calmGirl();
    signalCompletion();
    finishStep();
    Create_pannleItems();
}

void Leg_view::releaseIceBag() {
    calmGirl();
    putBack(Tool::IceBag, kIceBagPlace);
}

// The x-ray.

void Leg_view::layXray() {
    if (!dragToKnee()) return;
    audio().playEffect("Examinate properly.mp3");
    voiceGate->play("x-ray finding.mp3", 0.5f);
    lockInputApart(4);
    leaveAt(kXrayOnKnee);
    stepDone();  // Until the cutter comes.

    std::vector<ActionRef> scan;
    for (const char* picture : {"Lv_xray1.png", "Lv_xray2.png", "Lv_xray1.png", "Lv_xray3.png"}) {
        scan.push_back(ImageChangeAction::create(picture, 0.3f));
    }
    item(Tool::Xray).runAction(sequence(std::move(scan)));
    scheduleOnce(&Leg_view::Xray_found_vocal, 1);
    finishStep();
    scheduleOnce(&Leg_view::Create_pannleItems, 2.5f);
}

void Leg_view::releaseXray() { putBack(Tool::Xray, kPlumpToolPlace); }

// The cutter: one drag lays it on the mark, and a second draws it down.

void Leg_view::pickUpCutter() {
    if (cutterOnMark) fingerAboveCutter = touchPoint.y - held().y();
    held().setImage("cutter_use.png");
    injuryLine->setVisible(true);
    pointAt(kBesideCut);
}

void Leg_view::moveCutter() {
    if (cutterOnMark) return drawCut();
    held().setPosition(touchPoint);
    if (distance(touchPoint + kCutterTip, kKnee) > kCutterReach) return;
    cutterOnMark = true;
    leaveAt(kCutTop - kCutterTip);
    // It has to be taken up again to cut, and only its pulse says so.
    ScaleInOutEffect(&item(Tool::Cutter));
}

// The cutter stays where the finger holds it, so that it is drawn down the whole cut wherever it was taken.
void Leg_view::drawCut() {
    const float tip = touchPoint.y - fingerAboveCutter + kCutterTip.y;
    if (tip < kTipLowest || tip > kTipHighest) return;
    held().setY(tip - kCutterTip.y);
    progressTimer->runAction(progressTo(1, progressTimer->percentage() + 40));
    if (voiceGate->play("Girl_Pain_2.mp3", 2)) {
        audio().playEffect("Be careful .mp3");
        playInTurn({"Pain_Stap_1", "Pain_Stap_2"});
        if (!cutDone) idleAnimator->stop();
    }
    cutGate->play("Cut.mp3", 0.5f);
    if (tip <= kTipThrough && !cutDone) finishCut();
}

void Leg_view::finishCut() {
    cutDone = true;
    playInTurn({"Pain_Stap_3", "Idle_EB"});
    idleAnimator->start();
    held().setY(kCutFoot - kCutterTip.y);
    progressTimer->setPosition(kParked);
    injuryLine->setImage("injury2.png");
    signalCompletion();
    finishStep();
    Create_pannleItems();
}

void Leg_view::releaseCutter() {
    calmGirl();
    if (!cutterOnMark) putBack(Tool::Cutter);
}

// The tongs.

void Leg_view::pickUpFirstTong() {
    held().setImage("plucker_1_use.png");
    pointAt(kBesideCut);
}

void Leg_view::setFirstTong() {
    if (tong1Placed || !dragToKnee()) return;
    tong1Placed = true;
    leaveAt(kFirstTongInCut);
    signalCompletion();
    finishStep();
    Create_pannleItems();
}

void Leg_view::pickUpSecondTong() {
    held().setImage("plucker_2_use.png");
    pointAt({241, 203}, kPointLeft);
}

void Leg_view::setSecondTong() {
    if (!dragToKnee()) return;
    tong2Placed = true;
    leaveAt(kSecondTongInCut);
    signalCompletion();
    finishStep();
    stepDone();  // The gap is widened as the finger lifts, and the board follows.
}

void Leg_view::releaseTong() {
    if (selectedTool == Tool::SecondTong || !tong1Placed) putBack(selectedTool);
}

/// When the finger that set the second tong lifts.
void Leg_view::widenGap() {
    gapWidened = true;
    audio().playEffect("Widen the gap.mp3");
    audio().playEffect("Girl_Pain_Stap_2.mp3");
    playInTurn({"Pain_2", "Pain_2", "Pain_2", "Idle_EB"});
    idleAnimator->start();
    item(Tool::FirstTong).runAction(moveTo(1, kFirstTongPulled));
    item(Tool::SecondTong).runAction(moveTo(1, kSecondTongPulled));
    injuryLine->runAction(ImageChangeAction::create("injury3.png", 0.6f));
    lockInput(5);
    endSegment(1.9f);
}

}  // namespace mira
