// The knee's third segment: four stitches, three turns of bandage, and a knee cap with two belts.
#include "levels/leg/Leg_view.h"

namespace mira {

using namespace leg;

namespace {

constexpr Vec2 kBesideStitches{140, 204};
/// The needle and the roll ride above the finger, which would hide them.
constexpr Vec2 kAboveFinger{0, 60};

struct Stitch {
    Vec2 at;
    const char* wound;
};

constexpr Stitch kStitches[] = {{{192, 242}, "Injury_complte1.png"},
                                {{192, 219}, "Injury_complte2.png"},
                                {{193, 198}, "Injury_complte3.png"},
                                {{194, 176}, "injury1.png"}};
constexpr Vec2 kNeedleRest{500, 17};

constexpr Vec2 kRollOnKnee{79, 240};
constexpr float kWrapLeft = 79;
constexpr float kWrapRight = 275;
constexpr Vec2 kRollAfterStrap[] = {{265, 203}, {95, 188}, {95, 188}};

constexpr Vec2 kLooseKneeCap{172, 200};
constexpr Vec2 kBesideKneeCap{65, 185};
constexpr int kBelts = 2;
// Two kinds have habits of their own: one holds input back a moment, and one clicks twice.
constexpr int kHeartCap = 2;
constexpr int kCatCap = 6;

constexpr Vec2 fasteningPlace(int kind) { return kind < kCatCap ? Vec2{174, 197} : Vec2{172, 198}; }

std::string kneeCapPicture(int kind, int beltsFastened) {
    const std::string belts = beltsFastened > 0 ? "_" + std::to_string(beltsFastened) : "";
    return "Plaster_use" + std::to_string(kind) + belts + ".png";
}

}  // namespace

// The needle: one stitch for each time it is picked up.

void Leg_view::pickUpNeedle() {
    tool8Shadow->setVisible(false);
    held().setImage("Pannl_items888.png");
    needleOnWound = false;
    pointAt(kBesideStitches);
}

void Leg_view::moveNeedle() {
    held().setPosition(touchPoint + kAboveFinger);
    if (!needleOnWound && held().boundingBox().intersects(injuryLine->boundingBox())) makeStitch();
}

void Leg_view::makeStitch() {
    needleOnWound = true;
    lockInput(2);
    hints().HideArrowHint();
    UIshow();
    held().setPosition(injuryLine->position());
    held().runAction(sequence(rotateBy(1.5f, -360), wait(0.4f), moveTo(0.35f, kNeedleRest)));
    audio().playEffect("Stitch.mp3");
    playInTurn({"Pain_Stap_3"});

    const Stitch& stitch = kStitches[stitchCount];
    stitches[stitchCount]->runAction(sequence(wait(1), place(stitch.at)));
    injuryLine->runAction(ImageChangeAction::create(stitch.wound, 1));
    if (++stitchCount < stitches.size()) return;

    selectedTool = Tool::None;
    finishStep();
    stepDone();  // Until the roll comes.
    scheduleOnce(&Leg_view::Create_pannleItems, 1.5f);
}

void Leg_view::releaseNeedle() {
    tool8Shadow->setVisible(true);
    putBack(Tool::Needle);
}

// The roll: one drag lays it on the stitches, and each touch after that wraps one strap.

void Leg_view::pickUpRoll() {
    pointAt(kBesideStitches);
    wrapActive = canLayStrap = stitchesDone;
}

void Leg_view::moveRoll() {
    held().setZOrder(kRollZ);
    if (stitchesDone) return;
    held().setPosition(touchPoint + kAboveFinger);
    if (!held().boundingBox().intersects(stitches[1]->boundingBox())) return;
    stitchesDone = true;
    hints().HideArrowHint();
    held().setPosition(kRollOnKnee);
    // The turns want a touch of their own on the roll, and nothing else says so.
    ScaleInOutEffect(&held());
}

void Leg_view::wrap() {
    if (touchPoint.x < kWrapLeft || touchPoint.x > kWrapRight) return;
    item(Tool::Roll).setX(touchPoint.x);
    audio().playEffect("Bandaid.mp3");
    if (std::exchange(canLayStrap, false)) layStrap();
}

void Leg_view::layStrap() {
    if (strapCount == 1) voiceGate->play("Awesome.mp3", 2.5f);
    lockInputApart(1.5f);
    straps[strapCount]->runAction(sequence(wait(0.3f), show()));
    item(Tool::Roll).runAction(sequence(wait(0.2f), place(kRollAfterStrap[strapCount])));
    if (++strapCount < straps.size()) return;

    selectedTool = Tool::None;
    wrapActive = false;
    finishStep();
    stepDone();
    scheduleOnce(&Leg_view::Create_pannleItems, 0);
}

void Leg_view::releaseRoll() {
    canLayStrap = false;
    if (!stitchesDone) putBack(Tool::Roll);
}

// The knee cap: another may be chosen until the one on the knee has been touched.

void Leg_view::pickUpKneeCap() {
    if (kneeCapLayer || beltStarted) return;
    TapButtonSound();
    Plaster_pannale();
}

void Leg_view::Plaster_pannale() {
    kneeCapLayer = addChild(make<KneeCapChooser>(), kChooserZ);
    remindOfNext();
}

void Leg_view::closeChooser() {
    if (kneeCapLayer) std::exchange(kneeCapLayer, nullptr)->removeFromParent();
}

void Leg_view::chooseKneeCap() {
    if (!kneeCapLayer || isPlayPaused()) return;
    const std::optional<int> kind = kneeCapLayer->kindAt(touchPoint);
    if (!kind) return;
    kneeCapChoice = kind;
    closeChooser();
    TapButtonSound();
    kneeCap().setZOrder(kKneeCapZ);
    kneeCap().setImage(kneeCapPicture(*kind, 0));
    kneeCap().setPosition(kLooseKneeCap);
    pointAtBelt();
    voiceGate->play(lineOfBelt(), 10);
    remindOfNext();
}

void Leg_view::pointAtBelt() {
    if (beltsFastened == 0) return pointAt(kBesideKneeCap);
    hints().ShowArrowHint(kBesideKneeCap, 0, 0, Bounce::Up);
}

const char* Leg_view::lineOfBelt() const {
    return beltsFastened == 0 ? "tighten the belt.mp3" : "tighten the other belt.mp3";
}

void Leg_view::touchKneeCap() {
    if (!kneeCapChoice || kneeCapLayer || !kneeCap().boundingBox().contains(touchPoint)) return;
    hints().ShowArrowHint(kBesideKneeCap, 0, 0.5f, Bounce::Up);
    beltStarted = true;
}

void Leg_view::fastenBelt() {
    if (!beltStarted || beltsFastened == kBelts || isPlayPaused()) return;
    const int kind = *kneeCapChoice;
    TapButtonSound();
    kneeCap().setPosition(fasteningPlace(kind));
    if (!kneeCap().boundingBox().contains(touchPoint)) return;

    kneeCap().setImage(kneeCapPicture(kind, ++beltsFastened));
    if (kind == kCatCap) TapSound();
    if (beltsFastened < kBelts) {
        audio().playEffect(lineOfBelt());
        return remindOfNext();
    }
    if (kind == kHeartCap) lockInput(1.5f);
    finishStep();
    endSegment(0.9f);
}

}  // namespace mira
