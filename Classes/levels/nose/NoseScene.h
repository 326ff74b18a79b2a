// What the four scenes of the nose level share: a table on which one tray and one tool slide in for each
// step, the dragging of that tool, and the way on to the next scene. Each scene brings a plan and the effects
// of its tools.
#pragma once

#include "levels/nose/DownStroke.h"
#include "levels/nose/Ointment.h"
#include "levels/treatment/Sounds.h"
#include "levels/treatment/ToolMoves.h"
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

/// The hint arrow's rotations.
constexpr float kPointsDown = 0;
constexpr float kPointsRight = -90;
constexpr float kPointsLeft = 90;
constexpr float kPointsUp = 180;

/// The middle of the nose, where most bursts go off.
constexpr Vec2 kNose{379, 618};

struct NoseStep {
    const char* trayTool;
    /// Where the tool lies on its tray, and where a drag that missed flies back to.
    Vec2 rest;
    /// Said as the tool arrives.
    const char* voice = "";
    /// Seconds each way; 0 for a tool that lies still.
    float pulse = 0;

    /// The picture that follows the finger; none for a tool that is only tapped.
    const char* dragTool = nullptr;
    Vec2 anchor{0.5f, 0.5f};
    /// Keeps the tool clear of the finger.
    Vec2 lift{};
    /// From the finger to the hit spot, which covers the tool's working end.
    Vec2 reach{};
    float reachScale = 1;
    /// Shown while the tool is in the hand.
    Vec2 arrow{};
    float arrowRotation = kPointsRight;
    Bounce arrowBounce = Bounce::DownLeft;
};

/// The frame of the three close-up scenes.
constexpr TreatmentLayout closeUpLayout(int hintZ, int noticeZ) {
    return {.hintZ = hintZ, .burstZ = 99, .noticeBurstZ = 99, .barZ = 51, .noticeZ = noticeZ, .popupZ = 60};
}

struct NosePlan {
    const char* name;
    const char* openingLine;
    TreatmentLayout layout;
    /// Lies behind a background that is only the cloth round it.
    const char* face = nullptr;
    const char* background;
    float backgroundScaleY = 1.25f;
    int dragToolZ;
    std::span<const NoseStep> steps;
    std::span<const ToolPicture> notices;
    std::span<const RewardRow> rewards;
};

class NoseScene : public TreatmentScreen {
public:
    explicit NoseScene(const NosePlan& plan) : plan_(plan) {}

    void init() override;

protected:
    // What each scene does.

    /// Its own pictures. The table, the tools and the popups are there already.
    virtual void Create_PlayArea() = 0;
    /// The step's tool has moved, and its hit spot now covers `reach`.
    virtual void useTool(const Rect& reach) = 0;
    /// Goes on to the next scene.
    virtual void Redirect() = 0;
    /// Touches on the scene's own things, such as a tool that has been laid on the nose.
    virtual void touchScene(Vec2 finger) = 0;
    /// The finger moves without a tray tool.
    virtual void strokeScene(Vec2 finger) = 0;
    /// The finger lifts, with or without a tool.
    virtual void releaseScene() {}
    /// The step's tool is touched on its tray. By default it is picked up.
    virtual void touchTrayTool(Vec2 finger);
    /// The step's tool is let go before its work is done. By default it flies home.
    virtual void dropTool();
    /// What the first step wants, once the scene is on stage. By default its tool, with the opening line.
    virtual void remindOfFirstStep() { remindOfTrayTool(plan_.openingLine); }

    // The tool cycle.

    /// The step in play, counted from 0, as the scene's own enum.
    template <class Step>
    Step step() const {
        return Step(step_);
    }
    Sprite& trayTool() const { return *tools_[step_].onTray; }
    Sprite& dragTool() const { return *tools_[step_].inHand; }
    template <class Step>
    Sprite& trayTool(Step step) const {
        return *tools_[size_t(step)].onTray;
    }
    template <class Step>
    Sprite& dragTool(Step step) const {
        return *tools_[size_t(step)].inHand;
    }

    /// Slides the step's tray out, and the next step's in.
    void ToolExit();
    virtual void ToolEntry();
    /// Lets the step's tray tool pulse.
    void ScaleInOutEffectCall();
    /// Takes the tool out of the hand, and locks input for a moment.
    void CommonToolDone();
    /// Flies the step's drag tool home, where the tray tool takes over.
    void returnTool();
    /// Stops the tray tool where it belongs, however far it had slid or pulsed.
    void stillTrayTool();
    /// Makes all tools vanish for good.
    void clearTools();

    // What the step wants next, brought back when the child has been still.

    /// The step's tool, to be taken from its tray: it pulses again, as its step has it or else with the
    /// shared pulse, whenever it lies there still.
    void remindOfTrayTool(const char* line);
    /// A tool laid where it works, or a thing to touch there: the arrow shows again where it points.
    void remindOfArrow(Vec2 arrow, float rotation, Bounce bounce, const char* line);
    /// A thing to touch that moves by itself, such as the hand that shows where to rub: the ring pulses
    /// round it.
    void remindOfRing(Vec2 thing, const char* line);

    /// Counts one more tool as finished, for the reward board now and for the notice board after the delay,
    /// if there is one.
    void countFinishedTool(std::optional<float> noticeDelay = 0);
    /// The usual end of a step: the arrow goes, a burst goes off, the tool is counted and the next one comes.
    void finishStep(Vec2 burst);
    /// The same for a tool that goes on working by itself for a while.
    void finishStepAfter(float seconds);
    /// The end of the last step: input stays locked until the board opens.
    void finishTreatment(float delay);

    // Steps that two scenes have.

    void squeezeTube(Ointment& ointment, Vec2 position);
    void drawStroke(DownStroke& stroke, Vec2 finger, const char* sound);

    // Small services.

    /// The box of a hit spot at this place and scale.
    Rect hitSpot(Vec2 position, float size);
    void pointAt(Vec2 arrow, float rotation = kPointsRight, Bounce bounce = Bounce::DownLeft,
                 float delay = 0);
    void hideArrow();
    /// Once the thing in it is touched.
    void hideRing();
    void hideHints();
    /// Cuts off the last instruction and says this one after the delay.
    void instruct(const char* line, float delay);
    void playLater(float delay, const char* file, float seconds);
    Voice& voice() { return voice_; }
    SoundGate& toolSounds() const { return *toolSounds_; }
    void Entry_Sound() { audio().playEffect(""); }

    /// Pays, and moves on in the next step.
    void onRewardAccepted(int coins, Pressed pressed) override;

private:
    struct Tool {
        Ref<Sprite> tray;
        Ref<Sprite> onTray;
        Ref<Sprite> inHand;
    };

    void layTable();
    void cueTrayTool();
    void Start_Vocal() override { audio().playEffect(plan_.openingLine); }
    void PlayVocal() { voice_.say(nextLine_); }
    void NoticeBoardAction() { tickNotice(finishedTools_ - 1, 0.1f); }
    Reward reward(bool isSkipped) override;

    void onPlayTouch(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;

    const NosePlan& plan_;
    std::vector<Tool> tools_;
    Ref<Sprite> hitSpot_;
    Ref<SoundGate> toolSounds_;
    Voice voice_;
    const char* nextLine_ = "";
    /// Where the hint arrow points and the ring pulses, while they show.
    std::optional<Vec2> arrowAt_;
    std::optional<Vec2> ringAt_;
    size_t step_ = 0;
    int finishedTools_ = 0;
    bool isDragging_ = false;
};

}  // namespace mira
