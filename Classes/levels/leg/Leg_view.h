// Level 3: Mira's hurt knee, treated with ten tools in three segments, each closed by a reward board. The
// whole layer is mirrored. A tool is dragged as itself, and reaches its target with its own bounding box.
#pragma once

#include <array>

#include "levels/leg/KneeCapChooser.h"
#include "levels/leg/LegLayout.h"
#include "levels/treatment/IdleAnimator.h"
#include "levels/treatment/Sounds.h"
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

class Leg_view : public Creatable<Leg_view, TreatmentScreen> {
    using Tool = leg::Tool;

    /// What a tool does when it is picked up, moved and let go.
    struct ToolSteps {
        void (Leg_view::*pickUp)();
        void (Leg_view::*move)();
        void (Leg_view::*release)();
    };

    /// A chip of bone in the operation view.
    struct Fragment {
        Ref<Sprite> sprite;
        Ref<Sprite> arrow;
        bool isRemoved = false;
    };

    // Leg_view.cpp: the picture, Mira and the input switches.
    void init() override;
    void Create_Character();
    void createTools();
    void createDressings();
    void playInTurn(std::initializer_list<const char*> animations);
    void calmGirl();
    void lockInput(float seconds) override;
    void lockInputApart(float seconds);
    void TouchEnable() { Touch_Enable(); }
    void UiHide() { HideUI(); }
    void UIshow() { ShowUI(); }
    void Start_Vocal() override;
    void Xray_found_vocal() { audio().playEffect("Oh there are cracks.mp3"); }
    void Entry_Sound() { audio().playEffect("Oh theres a knee injury we need to heal it.mp3"); }
    void Tap_Sound() override { TapSound(); }

    // LegSequencer.cpp: one tool after another.
    void Create_pannleItems();
    void bringIn(Tool tool);
    void finishStep();
    void signalCompletion();
    void clearAway(Tool first, Tool last);
    /// Says what the child is to do next, from where the play is now.
    void remindOfNext();
    /// Shows again what the child is to do next, in the state that the tools are in at that moment.
    void cueNext();

    // LegToolCycle.cpp: from a touch to the tool that it concerns.
    bool onTouchBegan(Vec2 finger) override;
    void onPlayTouch(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    static ToolSteps stepsOf(Tool tool);
    bool canPick(Tool tool) const;
    bool isPlayPaused() const { return isBoardDue || isPopupInTheWay(); }
    void pickUp(Tool tool);
    void putBack(Tool tool, Vec2 place = leg::kToolPlace);
    void leaveAt(Vec2 place);
    void pointAt(Vec2 place, float rotation = leg::kPointRight);
    Sprite& item(Tool tool) const { return *panelItems[leg::number(tool)]; }
    Sprite& tray(Tool tool) const { return *trays[leg::number(tool)]; }
    Sprite& held() const { return item(selectedTool); }

    // LegSegment1.cpp: ice bag, x-ray, cutter and tongs.
    bool dragToKnee();
    void pointAtBruise();
    void rubIceBag();
    void releaseIceBag();
    void layXray();
    void releaseXray();
    void pickUpCutter();
    void moveCutter();
    void drawCut();
    void finishCut();
    void releaseCutter();
    void pickUpFirstTong();
    void setFirstTong();
    void pickUpSecondTong();
    void setSecondTong();
    void releaseTong();
    void widenGap();

    // LegSegment2.cpp: the operation view, with suction and bone cutter.
    void PhaseOprattion();
    void closeOperationView();
    void pickUpTube();
    void moveTube();
    void suckLiquid();
    void releaseTube();
    void pickUpBoneCutter();
    void moveBoneCutter();
    void liftFragment(size_t index);
    void releaseBoneCutter();
    void parkArrows();
    void returnBoneCutter();
    void backToPosition();

    // LegSegment3.cpp: needle, roll and knee cap.
    void pickUpNeedle();
    void moveNeedle();
    void makeStitch();
    void releaseNeedle();
    void pickUpRoll();
    void moveRoll();
    void wrap();
    void layStrap();
    void releaseRoll();
    void pickUpKneeCap();
    void Plaster_pannale();
    void closeChooser();
    void chooseKneeCap();
    void touchKneeCap();
    void fastenBelt();
    /// Once a knee cap has been chosen: the arrow to the belt that is to be fastened next, and its line.
    void pointAtBelt();
    const char* lineOfBelt() const;
    Sprite& kneeCap() const { return *straps[1]; }

    // LegBoards.cpp: the notice and reward boards, the back key and the hand-overs.
    void listTools();
    int finishedInSegment() const;
    void endSegment(float boardDelay);
    void stopPlay();
    void CreateReward() { CallReward(); }
    Reward reward(bool isSkipped) override;
    void progress_bar_update();
    void onBackKey() override;
    void onBackAtSkippedBoard() override;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void onRewardClosed(int coins, Pressed pressed) override;
    void handOver(Pressed pressed);
    void endLevel();
    void ChangeScean();

    // The picture. Trays and tools are indexed by the tool's number.
    Ref<Layer> characterLayer;
    Ref<Skeleton> girl;
    Ref<IdleAnimator> idleAnimator;
    Ref<Sprite> bruise;
    /// Uncovers the cut as the cutter draws it.
    Ref<ProgressTimer> progressTimer;
    Ref<Sprite> injuryLine;
    std::array<Ref<Sprite>, leg::toolCount + 1> trays;
    std::array<Ref<Sprite>, leg::toolCount + 1> panelItems;
    /// All tools share the one for their voice lines; the cutting sound has its own.
    Ref<SoundGate> voiceGate;
    Ref<SoundGate> cutGate;

    // Where the play is.
    Vec2 touchPoint;
    Tool selectedTool = Tool::None;
    /// How many tools are finished.
    int currentStep = 0;
    /// How many reward boards have been left.
    int segmentsDone = 0;
    /// A segment is over, and its board has yet to show.
    bool isBoardDue = false;

    // Segment 1.
    bool cutterOnMark = false;
    /// How far above the cutter's middle the finger took it up from the mark.
    float fingerAboveCutter = 0;
    bool cutDone = false;
    bool tong1Placed = false;
    bool tong2Placed = false;
    bool gapWidened = false;

    // Segment 2.
    Ref<Layer> operationLayer;
    Ref<Sprite> liquid;
    std::vector<Fragment> fragments;
    /// Never shown: its box is the mouth of the tube.
    Ref<Sprite> legDirt;
    Ref<Sprite> blade;
    bool suctionDone = false;
    bool boneCutterBusy = false;
    bool cutterVoiceToggle = false;

    // Segment 3.
    Ref<Sprite> tool8Shadow;
    std::array<Ref<Sprite>, 4> stitches;
    /// The middle one later becomes the knee cap.
    std::array<Ref<Sprite>, 3> straps;
    /// Null while the chooser is closed.
    Ref<KneeCapChooser> kneeCapLayer;
    size_t stitchCount = 0;
    /// This pick-up of the needle has made its stitch.
    bool needleOnWound = false;
    /// The roll lies on the stitches.
    bool stitchesDone = false;
    bool wrapActive = false;
    /// This touch may still lay a strap.
    bool canLayStrap = false;
    size_t strapCount = 0;
    std::optional<int> kneeCapChoice;
    bool beltStarted = false;
    int beltsFastened = 0;
};

}  // namespace mira
