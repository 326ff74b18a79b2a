/*
 * Plays a scene from its plan: init() builds the tray and tools of each step, and step_ picks
 * those in play. A touch on the tray tool hides it and puts the drag tool under the finger; each
 * move then hands a hit spot to the scene's useTool(), which may end the step. ToolExit() advances
 * step_, and ToolEntry() brings in the next tool after the slide. isDragging_ links the touch
 * handlers: it sends moves to useTool() or strokeScene(), and a release drops the tool only while
 * it is set.
 */
#include "levels/nose/NoseScene.h"

namespace mira {
namespace {

// Squashes the whole scene, so pictures that must fill the height stretch against it: a background
// at the default 1.25 ends up at 1.25 * 0.85, about 1.06.
constexpr float kLayerScaleY = 0.85f;
constexpr Vec2 kFace{384, 501};
constexpr Vec2 kTable{384, 33};
constexpr Vec2 kTray{383, 46};
/// Trays and tools wait this far to the right of their places.
constexpr Vec2 kWaiting{1000, 0};

constexpr int kHitSpotZ = -100;
constexpr int kBackgroundZ = -1;
constexpr int kTableZ = 3;
constexpr int kTrayZ = 4;
constexpr int kTrayToolZ = 5;

}  // namespace

void NoseScene::init() {
    announce(plan_.name);
    setScaleY(kLayerScaleY);
    createFrame(plan_.layout);
    if (plan_.face) createSprite(this, plan_.face, kFace, kBackgroundZ);
    createSprite(this, plan_.background, kWindowCentre, kBackgroundZ)->setScaleY(plan_.backgroundScaleY);
    // Comes before Create_PlayArea(), in which a scene may already move or hide its first tray
    // tool.
    layTable();
    createPopups();
    noticeBoard().list(plan_.notices);
    Create_PlayArea();
    openForPlay();
    // The close-ups come without a transition, which would have lifted the last scene's lock.
    scheduleOnce(&Screen::Touch_Enable, 1);
    // A want is heard only on stage, where the scene is from the next step on.
    scheduleOnce(&NoseScene::remindOfFirstStep, 0);
}

void NoseScene::layTable() {
    createSprite(this, "PV_Table.png", kTable, kTableZ);
    for (const NoseStep& step : plan_.steps) {
        // Read before emplace_back(), so only the first step counts as empty and starts in place.
        // The second tray starts at x 383 + 1000 = 1383.
        const Vec2 shift = tools_.empty() ? Vec2{} : kWaiting;
        Tool& tool = tools_.emplace_back();
        tool.tray = createSprite(this, "PV_Tray.png", kTray + shift, kTrayZ);
        tool.onTray = createSprite(this, step.trayTool, step.rest + shift, kTrayToolZ);
        // A step that is only tapped keeps a null inHand, so dragTool() must not be called during
        // it.
        if (!step.dragTool) continue;
        tool.inHand = createSprite(this, step.dragTool, kParked, plan_.dragToolZ);
        tool.inHand->setAnchor(step.anchor);
    }
    // Never seen: it only lends its bounding box to hitSpot().
    hitSpot_ = createSprite(this, "close.png", kParked, kHitSpotZ);
    hitSpot_->setVisible(false);
    toolSounds_ = addChild(make<SoundGate>());
}

// The tool cycle.

void NoseScene::ToolExit() {
    // Both slides must start before step_ goes up, since trayTool() looks up the current step.
    // From then on it means the next tool, even while that one still waits off to the right.
    slideOut(tools_[step_].tray);
    slideOut(&trayTool());
    ++step_;
    scheduleOnce(&NoseScene::ToolEntry, kSlideSeconds);
}

void NoseScene::ToolEntry() {
    const NoseStep& step = plan_.steps[step_];
    tools_[step_].tray->runAction(moveTo(kSlideSeconds, kTray));
    instruct(step.voice, 0.6f);
    remindOfTrayTool(step.voice);
    trayTool().runAction(
        sequence(moveTo(kSlideSeconds, step.rest), call(this, &NoseScene::ScaleInOutEffectCall)));
}

void NoseScene::ScaleInOutEffectCall() {
    const float seconds = plan_.steps[step_].pulse;
    if (seconds > 0) pulse(&trayTool(), seconds);
}

void NoseScene::CommonToolDone() {
    ShowUI();
    Touch_Method(1);
    isDragging_ = false;
}

void NoseScene::stillTrayTool() {
    trayTool().stopAllActions();
    trayTool().setScale(1);
    // The first tool never slides in, and may have been given a place of its own.
    if (step_ > 0) trayTool().setPosition(plan_.steps[step_].rest);
}

void NoseScene::returnTool() {
    // The tray tool was hidden at pick-up and reappears only after the wait, so it can't be
    // touched again until then.
    trayTool().runAction(sequence(wait(kSlideSeconds), show(), call(this, &NoseScene::ScaleInOutEffectCall)));
    flyBack(&dragTool(), plan_.steps[step_].rest);
}

void NoseScene::clearTools() {
    for (const Tool& tool : tools_) {
        for (Sprite* sprite : {tool.onTray.get(), tool.inHand.get()}) {
            if (!sprite) continue;
            sprite->stopAllActions();
            sprite->setScale(0);
        }
    }
}

// The notice row is worked out when the delay ends, as finishedTools_ - 1, so no other tool may be
// counted in the meantime. An empty delay leaves the notice board alone, while 0 still ticks it.
void NoseScene::countFinishedTool(std::optional<float> noticeDelay) {
    ++finishedTools_;
    if (noticeDelay) scheduleOnce(&NoseScene::NoticeBoardAction, *noticeDelay);
}

void NoseScene::finishStep(Vec2 burst) {
    stepDone();
    hideHints();
    bursts().ResetParticle(false, burst, 0.1f);
    countFinishedTool();
    // Moves step_ on at once, so a caller must be done with dragTool() before it calls
    // finishStep().
    ToolExit();
    CommonToolDone();
}

void NoseScene::finishStepAfter(float seconds) {
    stepDone();
    hideHints();
    bursts().ResetParticle(false, kNose, seconds);
    countFinishedTool(seconds);
    // Until this runs, step_ and dragTool() still belong to the finished tool, which can play out
    // its own actions. The drag itself ends right away in CommonToolDone().
    scheduleOnce(&NoseScene::ToolExit, seconds);
    CommonToolDone();
}

void NoseScene::finishTreatment(float delay) {
    stepDone();
    hideHints();
    CommonToolDone();
    // The board takes over the lock, so that no touch slips in between.
    unschedule(&Screen::Touch_Enable);
    scheduleOnce(&TreatmentScreen::CallReward, delay);
}

// What the step wants next.

void NoseScene::remindOfTrayTool(const char* line) {
    remindOfStep({.cue = [this] { cueTrayTool(); }, .line = line});
}

void NoseScene::cueTrayTool() {
    Sprite& tool = trayTool();
    // Held, sliding, flying home or pulsing already, it needs nothing.
    if (isDragging_ || !tool.isVisible() || tool.hasActions()) return;
    if (plan_.steps[step_].pulse > 0) return ScaleInOutEffectCall();
    ScaleInOutEffect(&tool, 0);
}

void NoseScene::remindOfArrow(Vec2 arrow, float rotation, Bounce bounce, const char* line) {
    remindOfStep({.cue =
                      [=, this] {
                          // Shown again where it bobs already, it would jump.
                          if (arrowAt_ != arrow) pointAt(arrow, rotation, bounce);
                      },
                  .line = line});
}

// The place is copied into the cue, so the ring goes round where the thing was at the time of the
// call and does not follow it.
void NoseScene::remindOfRing(Vec2 thing, const char* line) {
    remindOfStep({.cue =
                      [=, this] {
                          // Still set while the ring shows; hideRing() clears it, which lets a
                          // later cue draw the ring again.
                          if (ringAt_ == thing) return;
                          ringAt_ = thing;
                          hints().RoundHint(thing, 0);
                      },
                  .line = line});
}

// Steps that two scenes have.

void NoseScene::squeezeTube(Ointment& ointment, Vec2 position) {
    // Uses the drag tool while it is still in the hand. The step is neither counted nor advanced
    // here: the rubbing that the ring asks for is still to come.
    ointment.squeezeFrom(dragTool(), position);
    hideArrow();
    CommonToolDone();
    remindOfRing(ointment.hand(), Ointment::kLine);
}

// A move that makes no progress is silent, progress plays the tool's sound, and only completion
// praises the child and ends the step.
void NoseScene::drawStroke(DownStroke& stroke, Vec2 finger, const char* sound) {
    const DownStroke::Progress progress = stroke.move(finger);
    if (progress == DownStroke::Progress::None) return;
    toolSounds_->play(sound, 0.4f);
    if (progress != DownStroke::Progress::Complete) return;
    audio().playEffect("You're doing good.mp3");
    finishStep(kNose);
}

// Small services.

Rect NoseScene::hitSpot(Vec2 position, float size) {
    hitSpot_->setPosition(position);
    hitSpot_->setScale(size);
    return hitSpot_->boundingBox();
}

void NoseScene::pointAt(Vec2 arrow, float rotation, Bounce bounce, float delay) {
    arrowAt_ = arrow;
    hints().ShowArrowHint(arrow, rotation, delay, bounce);
}

void NoseScene::hideArrow() {
    arrowAt_.reset();
    hints().HideArrowHint();
}

void NoseScene::hideRing() {
    ringAt_.reset();
    hints().HideRoundHint();
}

void NoseScene::hideHints() {
    hideArrow();
    hideRing();
}

void NoseScene::instruct(const char* line, float delay) {
    // Keeps the pointer, not a copy, so the text must outlive the delay. PlayVocal() reads it when
    // it runs, so a later call replaces a line still waiting.
    nextLine_ = line;
    scheduleOnce(&NoseScene::PlayVocal, delay);
}

void NoseScene::playLater(float delay, const char* file, float seconds) {
    runAction(sequence(wait(delay), SoundAction::create(file, seconds)));
}

// The reward.

Reward NoseScene::reward(bool /*isSkipped*/) {
    // The lock grows by one for each finished tool: five tools give 1.3 + 5 = 6.3.
    constexpr float kOpeningSeconds = 1.3f;
    return {.rows = plan_.rewards,
            .finished = firstRows(finishedTools_),
            .pace = {.delay = 0.3f,
                     .firstTick = 0.5f,
                     .tickGap = 0.5f,
                     .lock = kOpeningSeconds + float(finishedTools_),
                     .showsLastCount = true}};
}

void NoseScene::onRewardAccepted(int coins, Pressed pressed) {
    bar().update_coin(coins);
    if (pressed == Pressed::Button) Touch_Method(1);
    // Scheduled rather than called, so the scene changes only after this handler has returned.
    scheduleOnce(&NoseScene::Redirect, 0);
}

// Touches.

void NoseScene::onPlayTouch(Vec2 finger) {
    // A release can get lost, as when the game goes to the background in mid-drag.
    if (isDragging_) return dropTool();
    // The tray tool goes before the scene's own things. Hidden, it lets the touch through, as with
    // the glasses that still sit on her face.
    if (trayTool().isVisible() && trayTool().boundingBox().contains(finger)) return touchTrayTool(finger);
    touchScene(finger);
}

void NoseScene::touchTrayTool(Vec2 finger) {
    const NoseStep& step = plan_.steps[step_];
    if (!step.dragTool) return;
    Tap_Sound();
    HideUI();
    isDragging_ = true;
    stillTrayTool();
    trayTool().setVisible(false);
    dragTool().setPosition(finger);
    dragTool().setVisible(true);
    pointAt(step.arrow, step.arrowRotation, step.arrowBounce);
}

void NoseScene::onTouchMoved(Vec2 finger) {
    if (isPopupInTheWay()) return;
    if (!isDragging_) return strokeScene(finger);
    const NoseStep& step = plan_.steps[step_];
    dragTool().setPosition(finger + step.lift);
    // Comes last, as useTool() may park the tool or advance step_. With a lift of {0, 60} and a
    // reach of {0, 20}, a finger at (379, 500) draws the tool at (379, 560) and tests the spot at
    // (379, 520).
    useTool(hitSpot(finger + step.reach, step.reachScale));
}

void NoseScene::onTouchEnded(Vec2 finger) {
    logTouch(finger);
    ShowUI();
    // False once the tool has done its work in mid-drag, so lifting the finger afterwards does not
    // fly it home.
    if (isDragging_) dropTool();
    releaseScene();
}

void NoseScene::dropTool() {
    isDragging_ = false;
    hideArrow();
    Touch_Method(0.6f);
    returnTool();
}

}  // namespace mira
