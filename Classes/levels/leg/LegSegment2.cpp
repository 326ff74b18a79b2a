// The knee's second segment, in close-up: suck out the liquid, then lift five chips of bone.
//
// The close-up is stretched, but its liquid and chips are looked for at their unstretched places, a little
// below where they show. The liquid's and the blade's pictures are sized to make up for that.
#include <algorithm>

#include "levels/leg/Leg_view.h"

namespace mira {

using namespace leg;

namespace {

constexpr float kCloseUpStretch = 1.4f;

// The tube, from the finger: the middle of its picture, which is mostly hose, and its mouth.
constexpr Vec2 kTubeFromFinger{-300, -400};
constexpr Vec2 kMouthFromFinger{120, 160};
constexpr float kHighestTubeFinger = 820;
constexpr Vec2 kTubeAtWork{143, 242};

constexpr Vec2 kBladeFromCutter{-33, 70};
constexpr float kLiftSeconds = 1.5f;

struct FragmentPlace {
    Vec2 at;
    /// The side on which its arrow waits: 1 right, -1 left.
    float side;
    /// Brings the arrow level with where the chip shows.
    float arrowRise;
    // While it is lifted.
    Vec2 cutter, blade;
};

constexpr FragmentPlace kFragments[] = {
    {.at = {478, 621}, .side = 1, .arrowRise = 44, .cutter = {509, 619}, .blade = {480, 693}},
    {.at = {281, 613}, .side = -1, .arrowRise = 40, .cutter = {350, 545}, .blade = {310, 617}},
    {.at = {462, 699}, .side = 1, .arrowRise = 79.2f, .cutter = {509, 629}, .blade = {480, 703}},
    {.at = {484, 554}, .side = 1, .arrowRise = 35.2f, .cutter = {509, 575}, .blade = {480, 649}},
    {.at = {300, 562}, .side = -1, .arrowRise = 20, .cutter = {350, 545}, .blade = {310, 617}},
};

void pointOut(Sprite& arrow, const FragmentPlace& place) {
    const auto beside = [&](float gap, float rise) { return place.at + Vec2{place.side * gap, rise}; };
    arrow.stopAllActions();
    arrow.setRotation(place.side > 0 ? -180 : 0);
    arrow.setPosition(beside(70, 0));
    arrow.runAction(repeatForever(
        sequence(moveTo(0.2f, beside(50, place.arrowRise)), moveTo(0.2f, beside(90, place.arrowRise)))));
}

}  // namespace

void Leg_view::PhaseOprattion() {
    injuryLine->setPosition(kParked);
    characterLayer->setScale(0);
    playInTurn({"Pain_Stap_3", "Idle_EB"});

    operationLayer = addChild(make<Layer>(), kFigureZ);
    operationLayer->setScaleY(kCloseUpStretch);
    createBackground(operationLayer, "Oparative_leg.png");
    liquid = createSprite(operationLayer, "Leg_liqid.png", {383, 558});
    liquid->setAnchor({0.5f, 0});
    for (const FragmentPlace& place : kFragments) {
        fragments.push_back(
            {.sprite = createSprite(operationLayer, "Leg_dirt.png", place.at),
             .arrow = createSprite(this, "Common_ArrowIndication1.png", kParked, kRaisedToolZ)});
    }
}

/// Back to the sofa, with a knee that is ready for its stitches whatever was skipped on the way.
void Leg_view::closeOperationView() {
    operationLayer->setVisible(false);
    boneCutterBusy = false;
    parkArrows();
    blade->setPosition(kParked);
    clearAway(Tool::Suction, Tool::BoneCutter);

    characterLayer->setScale(1);
    bruise->setPosition(kParked);
    progressTimer->setPosition(kParked);
    injuryLine->setPosition(kKnee);
    injuryLine->setImage("injury2.png");
    injuryLine->setVisible(true);
}

// The suction tube.

void Leg_view::pickUpTube() {
    held().setImage("Pannl_items6_use.png");
    held().setPosition(touchPoint + kTubeFromFinger);
    pointAt({232, 625.8f});
}

void Leg_view::moveTube() {
    held().setZOrder(kRaisedToolZ);
    if (suctionDone) return;
    if (touchPoint.y <= kHighestTubeFinger) {
        held().setPosition(touchPoint + kTubeFromFinger);
        legDirt->setPosition(touchPoint + kMouthFromFinger);
    }
    if (liquid->boundingBox().intersects(legDirt->boundingBox())) suckLiquid();
}

void Leg_view::suckLiquid() {
    suctionDone = true;
    calmGirl();
    lockInput(3.5f);
    held().setImage("Pannl_items6Fix.png");
    leaveAt(kTubeAtWork);
    liquid->runAction(sequence(scaleTo(1.5f, 0), hide()));
    audio().playEffect("liquid suction.mp3");
    runAction(sequence(SoundAction::create("liquid suction.mp3", 1.69f),
                       SoundAction::create("Hmm good job.mp3", 1.38f)));
    finishStep();
    stepDone();  // Until the bone cutter comes.
    scheduleOnce(&Leg_view::Create_pannleItems, 1.5f);
}

void Leg_view::releaseTube() {
    calmGirl();
    putBack(Tool::Suction, kTubePlace);
}

// The bone cutter.

void Leg_view::pickUpBoneCutter() {
    for (size_t i = 0; i < fragments.size(); ++i) {
        if (!fragments[i].isRemoved) pointOut(*fragments[i].arrow, kFragments[i]);
    }
    held().setImage("Ph2_sanderon2.png");
}

void Leg_view::moveBoneCutter() {
    held().setZOrder(kRaisedToolZ);
    if (boneCutterBusy) return;
    // After a lift the finger can take the cutter along without picking it up.
    held().setImage("Ph2_sanderon2.png");
    held().setPosition(touchPoint);
    blade->setPosition(touchPoint + kBladeFromCutter);
    if (voiceGate->play(cutterVoiceToggle ? "Do it wisely.mp3" : "Be careful .mp3", 6)) {
        cutterVoiceToggle = !cutterVoiceToggle;
    }
    for (size_t i = 0; i < fragments.size(); ++i) {
        if (!fragments[i].isRemoved && blade->boundingBox().intersects(targetSquare(kFragments[i].at))) {
            return liftFragment(i);
        }
    }
}

void Leg_view::liftFragment(size_t index) {
    boneCutterBusy = true;
    fragments[index].isRemoved = true;
    fragments[index].sprite->setPosition(kParked);
    parkArrows();
    audio().playEffect("Bone Cutter.mp3");
    held().setPosition(kFragments[index].cutter);
    blade->setPosition(kFragments[index].blade);
    blade->runAction(rotateBy(kLiftSeconds, 3 * 360));
    stepDone();  // Until the cutter is back on its tray.
    scheduleOnce(&Leg_view::backToPosition, kLiftSeconds);
}

void Leg_view::releaseBoneCutter() {
    if (boneCutterBusy) return;
    parkArrows();
    returnBoneCutter();
}

void Leg_view::parkArrows() {
    for (const Fragment& fragment : fragments) {
        fragment.arrow->stopAllActions();
        fragment.arrow->setPosition(kParked);
    }
}

void Leg_view::returnBoneCutter() {
    blade->setPosition(kParked);
    putBack(Tool::BoneCutter);
}

void Leg_view::backToPosition() {
    lockInput(0.5f);
    returnBoneCutter();
    boneCutterBusy = false;
    if (!std::ranges::all_of(fragments, &Fragment::isRemoved)) return remindOfNext();

    closeOperationView();
    finishStep();
    CreateReward();
}

}  // namespace mira
