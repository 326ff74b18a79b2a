// How a touch in the knee level finds its tool, and what all tools do alike.
#include "levels/leg/Leg_view.h"

namespace mira {

using namespace leg;

Leg_view::ToolSteps Leg_view::stepsOf(Tool tool) {
    using L = Leg_view;
    constexpr ToolSteps kSteps[toolCount] = {
        {&L::pointAtBruise, &L::rubIceBag, &L::releaseIceBag},
        {&L::pointAtBruise, &L::layXray, &L::releaseXray},
        {&L::pickUpCutter, &L::moveCutter, &L::releaseCutter},
        {&L::pickUpFirstTong, &L::setFirstTong, &L::releaseTong},
        {&L::pickUpSecondTong, &L::setSecondTong, &L::releaseTong},
        {&L::pickUpTube, &L::moveTube, &L::releaseTube},
        {&L::pickUpBoneCutter, &L::moveBoneCutter, &L::releaseBoneCutter},
        {&L::pickUpNeedle, &L::moveNeedle, &L::releaseNeedle},
        {&L::pickUpRoll, &L::moveRoll, &L::releaseRoll},
        {&L::pickUpKneeCap, nullptr, &L::chooseKneeCap},
    };
    return kSteps[stepOf(tool)];
}

bool Leg_view::onTouchBegan(Vec2 finger) { return isBoardDue || TreatmentScreen::onTouchBegan(finger); }

void Leg_view::onPlayTouch(Vec2 finger) {
    touchPoint = finger;
    touchKneeCap();
    for (int i = 1; i <= toolCount; ++i) {
        if (canPick(Tool(i)) && panelItems[i]->boundingBox().contains(finger)) pickUp(Tool(i));
    }
}

void Leg_view::onTouchMoved(Vec2 finger) {
    touchPoint = finger;
    if (isPlayPaused()) return;
    if (wrapActive) wrap();
    if (selectedTool == Tool::None) return;
    if (const auto move = stepsOf(selectedTool).move) (this->*move)();
}

void Leg_view::onTouchEnded(Vec2 finger) {
    touchPoint = finger;
    logTouch(finger);
    if (tong1Placed && tong2Placed && !gapWidened) widenGap();
    if (selectedTool != Tool::None) {
        hints().HideArrowHint();
        UIshow();
        (this->*stepsOf(selectedTool).release)();
        // The knee cap is chosen with a later touch, and a busy bone cutter goes on following the finger.
        if (selectedTool != Tool::KneeCap && !boneCutterBusy) selectedTool = Tool::None;
    }
    if (!std::exchange(wrapActive, false)) fastenBelt();
}

/// A tool on its way out can't be caught and used a second time.
bool Leg_view::canPick(Tool tool) const { return stepOf(tool) == currentStep || tool == Tool::FirstTong; }

void Leg_view::pickUp(Tool tool) {
    selectedTool = tool;
    // Caught in mid-pulse, a long tool would have its tip beside the place where it works.
    held().stopAllActions();
    held().setScale(1);
    audio().playEffect("Pick sound.mp3");
    UiHide();
    (this->*stepsOf(tool).pickUp)();
}

void Leg_view::putBack(Tool tool, Vec2 place) {
    item(tool).stopAllActions();
    item(tool).setImage(trayPicture(tool));
    item(tool).setPosition(place);
}

/// The tool in the hand has arrived, and stays.
void Leg_view::leaveAt(Vec2 place) {
    hints().HideArrowHint();
    UIshow();
    held().setPosition(place);
    selectedTool = Tool::None;
}

void Leg_view::pointAt(Vec2 place, float rotation) {
    hints().ShowArrowHint(place, rotation, 0, Bounce::DownLeft);
}

}  // namespace mira
