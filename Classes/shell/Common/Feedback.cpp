/*
 * Plays the touch sounds and runs the matching movements on nodes. The movements carry tags, by
 * which other code can find, stop or avoid doubling them.
 */
#include "shell/Common/Feedback.h"

#include "shell/Common/Globals.h"

namespace mira {
namespace {

constexpr float kSwollen = 1.1f;

ActionRef pulse(float secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, kSwollen), scaleTo(secondsEachWay, 1));
}

}  // namespace

void TapSound() { audio().playEffect("Other button.mp3"); }
void TapButtonSound() { TapSound(); }
void PopupOpenSound() { audio().playEffect("window pop up open.mp3"); }
void PopupCloseSound() { audio().playEffect("window pop up close.mp3"); }
void PutSound() { audio().playEffect("put sound.mp3"); }
void ToolEntrySound() { audio().playEffect("tool entry.mp3"); }
// The random part is 0 to 3, so the files run from "Sparkle 2.mp3" to "Sparkle 5.mp3".
void PlaySparkle() { audio().playEffect(formatText("Sparkle %d.mp3", 2 + chance().below(4))); }

void TapEffect(Node* node) {
    node->runAction(
        easeBackOut(tagged(kPressTag, sequence(scaleTo(0.2f, kSwollen * BtnScaleY), scaleTo(0.2f, 1)))));
}

void ScaleInOutEffectOnce(Node* node) { node->runAction(tagged(kPulseTag, pulse(0.4f))); }
void ScaleInOutEffect(Node* node) { node->runAction(tagged(kPulseTag, repeatForever(pulse(0.5f)))); }

void ScaleInOutEffect(Node* node, float delay) {
    // A second pulse would take a half-swollen size for its base: a node caught at 1.05 would from
    // then on swing between 1.05 and 1.15.
    if (node->actionByTag(kPulseTag)) return;
    const float x = node->scaleX();
    const float y = node->scaleY();
    const ActionRef beat = sequence(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y));
    node->runAction(tagged(kPulseTag, sequence(wait(delay), repeatForever(beat))));
}

void MoveToPositionEffect(Node* node, Vec2 position, float delay) {
    node->runAction(sequence(wait(delay), tagged(kReturnTag, easeBackOut(moveTo(1, position)))));
}

void ToolBackToPositionEffect(Node* tool, Node* shadow, Vec2 position, float delay) {
    const ActionRef flight =
        sequence(wait(delay), tagged(kReturnTag, easeSineOut(moveTo(1, position))), place(kParked * 2));
    // The flight's duration includes the delay, so with a delay of 0.5 the shadow shows after 1.5
    // s, just as the tool is parked out of sight.
    tool->runAction(flight);
    shadow->runAction(sequence(wait(float(flight->duration())), show()));
}

}  // namespace mira
