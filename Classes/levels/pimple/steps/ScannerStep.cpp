/*
 * Takes the scanner over the lines in kLines one by one. work() hands a touched line to scan(),
 * which sets the tool down and plays the light; after kScanSeconds, Panel7Action() restores the
 * tool and either offers again or ends the step.
 */
#include "levels/pimple/steps/ScannerStep.h"

namespace mira {
namespace {

constexpr DragTool kScanner{.inTray = {"PV_PanelTool_8.png", lowered({383, 134})},
                            .inHand = {"pV_UseScanner.png", {30, 0}},
                            .anchor = {0.8f, 0.8f},
                            .end = {-10, 640},
                            .cue = Cue::Scanner,
                            .cueDelay = 0.9f};

struct Scan {
    Vec2 scannerAt;
    const char* light;
    Vec2 lightAt;
    Vec2 sweep;
};

// The size comes from kLines, but the rows are matched by position only, so a reordered kLines
// needs the same change here.
constexpr Scan kScans[std::size(kLines)] = {
    {.scannerAt = {439, 556}, .light = "PV_Tool6_light1.png", .lightAt = {390, 687}, .sweep = {0, 80}},
    // On her cheeks the cold pack sits on the line, below her eye.
    {.scannerAt = {376, 363}, .light = "PV_Tool6_light4.png", .lightAt = {332, 581}, .sweep = {-70, 0}},
    {.scannerAt = {534, 358}, .light = "PV_Tool6_light3.png", .lightAt = {437, 567}, .sweep = {70, 0}},
    {.scannerAt = {442, 326}, .light = "PV_Tool6_light2.png", .lightAt = {383, 480}, .sweep = {0, 80}},
};
constexpr float kScanSeconds = 1.2f;

}  // namespace

ScannerStep::ScannerStep(PimpleView& level) : DragStep(level, kScanner, kLines) {
    for (const Scan& scan : kScans) {
        lights_.push_back(createSprite(this, scan.light, scan.lightAt, kToolZ));
        // Scale 0 keeps a light out of sight until scan() grows it.
        lights_.back()->setScale(0);
    }
}

void ScannerStep::onEntry() {
    DragStep::onEntry();
    // The arrows wait for the tool's cueDelay of 0.9 seconds; leave() cancels the timer if the
    // step ends sooner.
    scheduleOnce(&ScannerStep::showLines, kScanner.cueDelay);
}

void ScannerStep::beckonTool() {
    DragStep::beckonTool();
    showLines();
}

void ScannerStep::work(Vec2 tip) {
    if (const std::vector<int> lines = targetsAt(tip); !lines.empty()) scan(lines.front());
}

void ScannerStep::scan(int line) {
    finishTarget(line);
    setDown(kScans[line].scannerAt);
    toolSound_.say("LAser.mp3");
    if (!std::exchange(hasWarned_, true)) level_.say("Be  careful 2.mp3");
    lights_[line]->runAction(
        sequence(scaleTo(0.2f, 1), spawn(moveBy(1, kScans[line].sweep), scaleTo(1, 0.7f)), scaleTo(0, 0)));
    patient().act({"Icepack"});
    patient().lightLine(kLines[line]);
    level_.burstAt(kLines[line].at, kScanSeconds);
    level_.Touch_Method(kScanSeconds);
    scheduleOnce(&ScannerStep::Panel7Action, kScanSeconds);
}

void ScannerStep::Panel7Action() {
    restoreTool();
    CommonToolDone();
    if (!areAllFinished()) return offer();
    patient().fadeOutLineSlots();
    level_.finishTool(BoardEntry::Scanner);
    scheduleOnce(&ScannerStep::ToolExit, 0.5f);
}

}  // namespace mira
