// One step of the pimple level: a tray that slides in with its tools, and what the finger does with them.
// A step keeps its own timers, so that none of them outlives it when the player skips ahead.
#pragma once

#include "levels/pimple/PimpleView.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

/// The tall-screen layout has the table and all that lies on it lower down.
constexpr Vec2 lowered(Vec2 point) { return {point.x, point.y - 2 * I5_Height}; }
/// How far a slim tool leans in the hand, with its working end up and to the right: it comes to her face from
/// the side, and its handle keeps off her eyes even on her forehead.
constexpr float kLeanInHand = 60;

class PimpleStep : public Node {
public:
    static constexpr float kToolLockSeconds = 0.6f;

    explicit PimpleStep(PimpleView& level);

    void enter();
    /// Whether it was finished or not.
    void leave();
    bool isInPlay() const { return isInPlay_; }

    virtual void press(Vec2 finger) = 0;
    virtual void drag(Vec2 /*finger*/) {}
    virtual void release() {}
    /// Says what the step wants next, for as long as it wants it: the level brings its cue back while the
    /// child is still. Each step says so again whenever that changes, and nothing once it is done.
    virtual void offer() = 0;

protected:
    enum ZOrder { kTrayZ = 4, kArrowZ = 4, kToolZ = 5, kHandZ = 10, kMaskZ = 20, kHeldZ = 100 };

    /// The tray has set off. By default it is silent.
    virtual void onEntry() {}
    /// A tool or a box that asks to be taken shrinks a little and grows back, as the tools do that pulse
    /// from the start, unless it is moving already.
    static void beckon(Sprite* tool, float seconds);

    /// It slides in and out with the tray.
    Ref<Sprite> layOnTray(const ToolPicture& tool);
    /// Once it has slid in, the tool pulses until it is settled.
    void ScaleInOutEffectCall(Sprite* tool, float seconds);
    bool isOnTool(const Sprite& tool, Vec2 finger) const {
        return tool.boundingBox().contains(finger - tray_->position());
    }
    /// Ends the pulse, and leaves the tool at its own size.
    static void settle(Sprite* tool, const ToolPicture& rest);
    /// Points at `target` from the side, and bobs.
    Ref<Sprite> addArrow(Vec2 at, Vec2 target, float bob, float seconds);

    Patient& patient() const { return level_.patient(); }
    void ToolExit() { level_.ToolExit(); }

    PimpleView& level_;
    /// The tray with all that lies on it, in the level's coordinates once it has slid in.
    Ref<Node> tray_;

private:
    bool isInPlay_ = false;
};

}  // namespace mira
