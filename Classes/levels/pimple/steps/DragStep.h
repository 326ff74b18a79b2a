// A step whose tool is taken from the tray and brought to several targets on Mira's face, in any order.
#pragma once

#include <optional>

#include "levels/pimple/steps/PimpleStep.h"

namespace mira {

struct DragTool {
    ToolPicture inTray;
    /// Its place is counted from the finger.
    ToolPicture inHand;
    Vec2 anchor{0.5f, 0.5f};
    /// Its working end in the picture's own pixels, from the middle of the picture: the held tool's pose
    /// carries it wherever its lean, its scale and its anchor put it.
    Vec2 end{};
    /// Of each half of its pulse in the tray; 0 for a tool that lies still.
    float pulseSeconds = 0;
    Cue cue = Cue::None;
    float cueDelay = 0.6f;
};

class DragStep : public PimpleStep {
public:
    /// Both tables must outlast the step.
    DragStep(PimpleView& level, const DragTool& tool, std::span<const Target> targets);

    void press(Vec2 finger) override;
    void drag(Vec2 finger) override;
    void release() override;
    /// The tool in the tray, to be taken; nothing once every target is finished.
    void offer() override;

protected:
    void onEntry() override;

    /// The tool has moved in the hand.
    virtual void work(Vec2 tip) = 0;
    /// The tool has been picked up. By default arrows show the targets that are left.
    virtual void BeganAction() { showArrows(true); }
    /// The tool was let go, and is flying home.
    virtual void onPutBack() {}
    /// Shows again what asks for the tool: by default its pulse in the tray.
    virtual void beckonTool();

    /// A point of the held tool's picture, from its middle, where the hand holds it now.
    Vec2 onHeldTool(Vec2 fromMiddle) const;
    /// The unfinished targets within reach of a working end, the nearest first.
    std::vector<int> targetsAt(Vec2 tip) const;
    void finishTarget(int target);
    bool areAllFinished() const;
    void showArrows(bool shown);

    /// The tool leaves the finger and stays where it is put.
    void setDown(Vec2 place);
    /// It flies home and shows in the tray again.
    void returnTool();
    /// The same without the flight, for a tool that has stayed out of sight or is too unwieldy to fly. It
    /// comes back together with the touches that CommonToolDone() holds back.
    void restoreTool();
    void CommonToolDone();

    /// Restarts at most every 0.57 s, however fast the finger rubs.
    void playRubbing(const std::string& sound);

    Ref<Sprite> trayTool_;
    Ref<Sprite> heldTool_;
    Voice toolSound_;

private:
    struct Goal {
        const Target* target;
        Ref<Sprite> arrow;
        bool isFinished = false;
    };

    void letGo();
    void SFXEnable() { toolSound_.stop(); }

    const DragTool& tool_;
    std::vector<Goal> goals_;
    bool isHeld_ = false;
};

}  // namespace mira
