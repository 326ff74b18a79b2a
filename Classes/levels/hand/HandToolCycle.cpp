// What all tools of the hand level go through: offered on a tray, taken, dragged, and let go or finished.
#include "levels/hand/phase2_Handview.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

using namespace hand;

namespace {

/// What the narrator says of each tool when it is offered, or when she offers it again.
constexpr const char* kOfferLines[kToolCount] = {
    "First of all apply the oinment.mp3",
    "Xray time.mp3",
    "Open the lid.mp3",
    "Deep the swab into alchohol.mp3",
    "Make a cut caefuly.mp3",
    "USe the tong.mp3",
    "Put another tong.mp3",
    "USe the twizzer to fix the bone.mp3",
    "apply the glue.mp3",
    "We need to stitch it.mp3",
    "Wind the wrap.mp3",
    "Apply the bandage.mp3",
};

}  // namespace

// Both checks only pick a log line. The touch goes on to the base class in every case.
bool phase2_Handview::onTouchBegan(Vec2 finger) {
    girl_->logAnimations();
    if (rewardBoard().isInTheWay()) {
        logDebug("enter in  RewardLayer began");
    } else if (ispopupopen) {
        logDebug("enter in ispopupopen began");
    }
    return TreatmentScreen::onTouchBegan(finger);
}

// The offered tool comes before the task, so a touch on its icon takes it whatever task_ says.
// Other touches count only for tasks that are tapped or begun with a press; Rub and Wind live on
// movement alone.
void phase2_Handview::onPlayTouch(Vec2 finger) {
    // The test for None has to come first: icon() subtracts one from the tool's number, so None
    // would read index -1.
    if (offeredTool_ != Tool::None && panel_.icon(offeredTool_)->boundingBox().contains(finger)) {
        return takeTool(finger);
    }
    switch (task_) {
        case Task::Dab: return takeDippedSwab();
        case Task::Cut: return startCut(finger);
        case Task::SetBone: return tapTweezer(finger);
        case Task::Choose: return chooseBandage(finger);
        case Task::Fasten: return fastenBandage(finger);
        default: return;
    }
}

void phase2_Handview::onTouchMoved(Vec2 finger) {
    if (isPopupInTheWay()) return;
    switch (task_) {
        case Task::None: return dragTool(finger);
        case Task::Rub: return rubOintment(finger);
        case Task::Dab: return dabFinger(finger);
        case Task::Cut: return drawCut(finger);
        case Task::Wind: return windWrap(finger);
        default: return;
    }
}

// Unlike onTouchMoved(), this doesn't ask about popups, so a tool still held when a popup opens is
// let go all the same.
void phase2_Handview::onTouchEnded(Vec2 finger) {
    ShowUI();
    if (isCutting_) pauseCut();
    if (selectedTool_ != Tool::None) releaseTool();
    if (swabHeld_) releaseDippedSwab();
    logTouch(finger);
}

void phase2_Handview::takeTool(Vec2 finger) {
    logDebug("enter in began");
    HideUI();
    Tap_Sound();
    selectedTool_ = offeredTool_;

    // A tool can be caught again while it is still on its way back.
    Sprite* icon = panel_.icon(selectedTool_);
    // The tag covers both showIconAfter()'s pending show and the x-ray's slide back. Left running,
    // the first would bring the icon back while its held picture is in use, and the second would
    // pull the x-ray from the finger.
    icon->stopActionByTag(kReturnTag);
    if (Sprite* held = heldPicture(selectedTool_)) {
        icon->setVisible(false);
        // An action left from the last use could go on moving the picture, so it ends before the
        // picture is set where the icon is.
        held->stopAllActions();
        held->setRotation(0);
        held->setPosition(icon->position());
        held->setVisible(true);
    }

    switch (selectedTool_) {
        case Tool::Tube: return takeTube();
        case Tool::XRay:
            // Its reminder's pulse must not go on in the finger; the x-ray is dragged as itself.
            icon->stopActionByTag(kPulseTag);
            icon->setScale(1);
            return pointAtFinger(kBurnY);
        case Tool::Bottle: return openBottle();
        case Tool::Swab: return hints().ShowArrowHint({270, 330}, 0, 0, Bounce::Down);
        case Tool::Cutter: return takeCutter();
        case Tool::Tong: return pointAtFinger(kTongY);
        case Tool::SecondTong: return hints().ShowArrowHint({460, kTongY}, 90, 0, Bounce::Right);
        case Tool::Tweezer: return takeTweezer();
        case Tool::Glue: return ringBone();
        case Tool::Needle: return pointAtFinger(kTopStitchY);
        case Tool::Wrap: return takeWrap(finger);
        case Tool::Bandage: return openChooser();
        case Tool::None: return;
    }
}

// Bottle and Bandage have no case, since takeTool() starts all that they do. None also ends in the
// default, so a finger that moves without a tool changes nothing.
void phase2_Handview::dragTool(Vec2 finger) {
    switch (selectedTool_) {
        case Tool::Tube: return dragTube(finger);
        case Tool::XRay: return dragXray(finger);
        case Tool::Swab: return dragSwab(finger);
        case Tool::Cutter: return dragCutter(finger);
        case Tool::Tong: return dragTong(finger);
        case Tool::SecondTong: return dragSecondTong(finger);
        case Tool::Tweezer: return dragTweezer(finger);
        case Tool::Glue: return dragGlue(finger);
        case Tool::Needle: return dragNeedle(finger);
        case Tool::Wrap: return dragWrap(finger);
        default: return;
    }
}

void phase2_Handview::releaseTool() {
    // Only the selection is cleared. offeredTool_ stays, so the same tool can be taken from the
    // tray again. A tool that settled earlier has already cleared selectedTool_, and
    // onTouchEnded() then doesn't call this.
    const Tool tool = std::exchange(selectedTool_, Tool::None);
    girl_->toNormal();
    hints().HideHint();
    if (Sprite* held = heldPicture(tool)) {
        flyBack(held, panel_.icon(tool)->position());
        // The icon was hidden by takeTool(). It returns after the delay, not at once beside the
        // picture that has just set off.
        showIconAfter(tool, kSlideSeconds);
    } else {
        constexpr Vec2 kXrayRest{371, 129};
        panel_.icon(tool)->runAction(tagged(kReturnTag, moveTo(kSlideSeconds, kXrayRest)));
    }
}

Sprite* phase2_Handview::heldPicture(Tool tool) const {
    switch (tool) {
        case Tool::Tube: return tubeUse_;
        case Tool::Swab: return cottonStick_;
        case Tool::Cutter: return cutterUse_;
        case Tool::Tong: return tongUse_;
        case Tool::SecondTong: return secondTongUse_;
        case Tool::Tweezer: return tweezerUse_;
        case Tool::Glue: return glueUse_;
        case Tool::Needle: return needleUse_;
        case Tool::Wrap: return wrapUse_;
        default: return nullptr;
    }
}

// The tip moves before the test, so the answer belongs to this touch and not to the last one. With
// position (300, 500) and reach (-20, 80) the tip lands on (280, 580). Boxes are compared, not
// pixels, so transparent corners count as touching.
bool phase2_Handview::carry(Sprite* tool, Vec2 position, Sprite* tip, Vec2 reach, const Sprite* target) {
    tool->setPosition(position);
    tip->setPosition(position + reach);
    return tip->boundingBox().intersects(target->boundingBox());
}

void phase2_Handview::pointAtFinger(float y) { hints().ShowArrowHint({360, y}, -90, 0, Bounce::Left); }

void phase2_Handview::showStroke(Vec2 from, float rotation) {
    strokeGuide_->setPosition(from);
    strokeGuide_->setRotation(rotation);
    strokeGuide_->setVisible(true);
}

// Clearing both tools keeps the coming release from sending the held picture back, and the icon
// from being taken. The reminder comes last because it reads task_ and offeredTool_. With the
// default None nothing is left to do, and it ends in stepDone() until the next offer().
void phase2_Handview::settleTool(Task next) {
    selectedTool_ = offeredTool_ = Tool::None;
    task_ = next;
    strokeGuide_->setVisible(false);
    hints().HideHint();
    remindOfTask();
}

void phase2_Handview::showIconAfter(Tool tool, float delay) {
    panel_.icon(tool)->runAction(tagged(kReturnTag, sequence(wait(delay), show())));
}

// task_ should be None by now: lineOfTask() and cueTask() look at it first, and would otherwise
// remind of the task instead of this tool.
void phase2_Handview::offer(Tool tool) {
    offeredTool_ = tool;
    panel_action(panel_.icon(tool));
    remindOfTask();
}

void phase2_Handview::remindOfTask() {
    if (task_ == Task::None && offeredTool_ == Tool::None) return stepDone();
    // The line is chosen now, but the cue reads the state when it runs. A change that needs other
    // words, such as bandageStep_ leaving 0 during Fasten, therefore needs a new call.
    remindOfStep({.cue = [this] { cueTask(); }, .line = lineOfTask()});
}

const char* phase2_Handview::lineOfTask() const {
    switch (task_) {
        // Tools count from 1 and the lines from 0: Swab is 4 and gets entry 3, the line about the
        // alcohol. None would give -1, but remindOfTask() returns before asking for it.
        case Task::None: return kOfferLines[number(offeredTool_) - 1];
        case Task::Rub: return "Rub it nicely.mp3";
        case Task::Dab: return "Apply it on the finger.mp3";
        case Task::Cut: return kOfferLines[number(Tool::Cutter) - 1];
        case Task::SetBone: return kOfferLines[number(Tool::Tweezer) - 1];
        case Task::Wind: return kOfferLines[number(Tool::Wrap) - 1];
        case Task::Choose: return "Select your favorite  bandage.mp3";
        case Task::Fasten: return bandageStep_ == 0 ? "Fix the clips.mp3" : "Fix the otherside.mp3";
    }
    return "";
}

void phase2_Handview::cueTask() {
    switch (task_) {
        case Task::None:
            // The cue can run long after remindOfTask() made its own check, and None has no icon
            // to pulse.
            if (offeredTool_ == Tool::None) return;
            panel_action(panel_.icon(offeredTool_));
            // The cap is a sprite of its own and would stay still on a pulsing bottle.
            if (offeredTool_ == Tool::Bottle) panel_action(panel_.bottleCap());
            return;
        case Task::Rub: return pointAtFinger(kBurnY);
        case Task::Dab: return pointAtSwab();
        case Task::Cut: return pointDownTheCut();
        case Task::SetBone: return pointAtTweezer();
        case Task::Wind: return pointAlongTurn();
        case Task::Choose: return chooser_->beckon();
        case Task::Fasten: return pointAtClip();
    }
}

// lastToolDone_ is set before the notice board is scheduled, so it is in place when
// NoticeBoardAction() runs.
void phase2_Handview::finishTool(Tool tool, float noticeDelay) {
    settleTool();
    lastToolDone_ = tool;
    scheduleOnce(&phase2_Handview::NoticeBoardAction, noticeDelay);
}

void phase2_Handview::pauseInput(float seconds) {
    // The release that would bring the buttons back goes unheard while input is off.
    ShowUI();
    Touch_Method(seconds);
}

}  // namespace mira
