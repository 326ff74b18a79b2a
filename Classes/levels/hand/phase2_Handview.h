// Level 2: Mira's burned finger is soothed, opened, mended and dressed, with twelve tools in four stages.
// The layout, the touch routing, each stage and the rewards have a source file of their own.
#pragma once

#include "levels/hand/Patient.h"
#include "levels/hand/ToolPanel.h"
#include "levels/treatment/BandageChooser.h"
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

class phase2_Handview : public Creatable<phase2_Handview, TreatmentScreen> {
    using Tool = hand::Tool;
    using Stage = hand::Stage;

    /// What the finger has to do once a tool has left the tray for good.
    enum class Task { None, Rub, Dab, Cut, SetBone, Wind, Choose, Fasten };

    /// Drawing order. The bar and the popups cover all that belongs to the treatment.
    enum Z {
        kRoomZ,
        kVeilZ,
        kGirlZ,
        kHandZ,
        kBurnZ,
        kLiquidZ,
        kCutZ,
        kWoundZ,
        kOintmentZ,
        kGuideZ,
        kSkipZ = 10,
        kBoneWindowZ = 25,
        kXrayZ = 31,
        kToolZ = 100,
        kNoticeIconZ,
        kWindingZ = 110,
        kHintZ = 150,
        kBarZ,
        kPopupZ,
        kBurstZ = 1000,
    };

    static constexpr int kStitches = 4;
    static constexpr int kTurns = 4;

    /// The hurt finger leans a little to the left.
    static constexpr float kFingerTilt = -5;
    // The heights on it at which the arrow points.
    static constexpr float kTopStitchY = 595;
    static constexpr float kBurnY = 570;
    static constexpr float kTongY = 515;

    // phase2_Handview.cpp: the opening, the end and the sounds that all stages share.
    void init() override;
    void Start_Vocal() override;
    void Tap_Sound() override { audio().playEffect("Tap Button 3.mp3"); }
    void tool_entry_exit_vocal() { audio().playEffect("Tool Entry & Exit 1.mp3"); }
    void play_appreciation_vocal();
    void say(hand::Line line, float delay);
    void level_redirect();

    // HandLayout.cpp
    void create_playarea();
    void createHand();
    void createHeldTools();
    void createHitSpots();
    void createDressing();
    Ref<Sprite> createHidden(const std::string& file, Vec2 position, int z);

    // HandToolCycle.cpp: taking, dragging and letting go.
    bool onTouchBegan(Vec2 finger) override;
    void onPlayTouch(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void takeTool(Vec2 finger);
    void dragTool(Vec2 finger);
    void releaseTool();
    /// What the finger moves for this tool: null if that is the icon itself, or nothing.
    Sprite* heldPicture(Tool tool) const;
    /// Holds `tool` at `position`, with `tip` at `reach` from there, and tells whether that touches `target`.
    static bool carry(Sprite* tool, Vec2 position, Sprite* tip, Vec2 reach, const Sprite* target);
    void pointAtFinger(float y);
    /// Marks the way of a stroke with dots and an arrow. Unrotated, it leads down.
    void showStroke(Vec2 from, float rotation);
    /// The held tool has arrived: it leaves the finger and can't be taken again.
    void settleTool(Task next = Task::None);
    void showIconAfter(Tool tool, float delay);
    void offer(Tool tool);
    /// Says what the child is to do next, from where the play is now; nothing while the level is busy.
    void remindOfTask();
    /// Shows again what the child is to do next, in the state that the tools are in at that moment.
    void cueTask();
    const char* lineOfTask() const;
    void finishTool(Tool tool, float noticeDelay);
    void celebrate(Vec2 position, float delay) { bursts().ResetParticle(false, position, delay); }
    void praiseAfter(float delay) { scheduleOnce(&phase2_Handview::play_appreciation_vocal, delay); }
    void pauseInput(float seconds);

    // HandStage1.cpp: ointment, x-ray, antiseptic and swab.
    void takeTube();
    void dragTube(Vec2 finger);
    void squeezeTube();
    void rubOintment(Vec2 finger);
    void finishOintment();
    void dragXray(Vec2 finger);
    void scanHand();
    void stop_xray_vocal() { audio().stopEffect(xrayVoiceId_); }
    void offerAntiseptic();
    void openBottle();
    void call_panel_Action();
    void dragSwab(Vec2 finger);
    void method_panel_stcik_active();
    /// The arrow over the dipped swab, wherever it rests.
    void pointAtSwab(float delay = 0);
    void takeDippedSwab();
    void dabFinger(Vec2 finger);
    void releaseDippedSwab();
    void finishSwab();

    // HandStage2.cpp: cutter and tongs.
    void takeCutter();
    void dragCutter(Vec2 finger);
    /// The arrow over the laid cutter, bobbing the way it is to be drawn.
    void pointDownTheCut();
    void startCut(Vec2 finger);
    void drawCut(Vec2 finger);
    void pauseCut();
    void finishCut();
    void dragTong(Vec2 finger);
    void dragSecondTong(Vec2 finger);
    void plucker_tool_complete();

    // HandStage3.cpp: tweezer and glue.
    void showBone();
    void takeTweezer();
    void ringBone() { hints().RoundHint(fingerSpot_->position(), 0.2f); }
    void dragTweezer(Vec2 finger);
    void pointAtTweezer(float delay = 0);
    void tapTweezer(Vec2 finger);
    void finishBone();
    void dragGlue(Vec2 finger);
    void method_glue_complete();
    void showWound();

    // HandStage4.cpp: needle, wrap and bandage.
    void dragNeedle(Vec2 finger);
    void makeStitch();
    void finishStitches();
    void takeWrap(Vec2 finger);
    void dragWrap(Vec2 finger);
    void windWrap(Vec2 finger);
    /// The arrow along the next turn of the wrap, from where the roll waits.
    void pointAlongTurn();
    void finishWrap();
    void openChooser();
    void chooseBandage(Vec2 finger);
    void fastenBandage(Vec2 finger);
    /// The arrow over the clip of the tab that is to be fastened next.
    void pointAtClip(float delay = 0);
    void view_done();

    // HandRewards.cpp: the boards, and the way from one stage to the next.
    void listTools();
    void NoticeBoardAction();
    void rewardAfter(float delay) { scheduleOnce(&phase2_Handview::CallReward, delay); }
    Reward reward(bool isSkipped) override;
    int toolsCountedOnSkip() const;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void dropUnfinishedWork();
    void startStage(Stage stage);
    void finishLevel();

    void onDiscard() override;

    // Progress.
    Stage stage_ = Stage::Soothe;
    /// The one tool that can be taken from the tray. A finished or skipped tool is never offered again.
    Tool offeredTool_ = Tool::Tube;
    Tool selectedTool_ = Tool::None;
    /// None again once a finished stage has been paid for.
    Tool lastToolDone_ = Tool::None;
    Task task_ = Task::None;
    bool swabHeld_ = false;
    bool isCutting_ = false;
    // How many taps, stitches, turns and fastened tabs there have been.
    int tweezerTaps_ = 0;
    int stitchStep_ = 0;
    int wrapStep_ = 0;
    int bandageStep_ = 0;
    int chosenBandage_ = 0;
    /// How far the finger has got in a cut or a turn of the wrap.
    Vec2 lastTouch_;

    Ref<hand::Patient> girl_;
    hand::ToolPanel panel_;
    Ref<BandageChooser> chooser_;
    Ref<SoundGate> soundGate_;
    Voice appreciationVoice_;
    EffectId xrayVoiceId_ = 0;

    // The hand, and what shows on it.
    Ref<Sprite> handDim_, hand_, fingerInjury_, ointmentBlob_, woundLiquid_, xrayScreen_;
    Ref<Sprite> cutLine_, glueBlob_, injuryFinal_, bandageApplied_, strokeGuide_;
    std::array<Ref<Sprite>, kTurns> belts_;

    // The tools as they are held.
    Ref<Sprite> tubeUse_, cottonStick_, cutterUse_, tongUse_, secondTongUse_;
    Ref<Sprite> tweezerUse_, glueUse_, needleUse_, wrapUse_;

    // Hidden sprites, of which only the boxes count: the tools' working ends, and their targets.
    Ref<Sprite> tubeDrop_, swabTip_, cutterTip_, tongTip_, tweezerTip_, glueTip_, needleTip_;
    Ref<Sprite> ointmentCoat_, dipSpot_, cutTarget_, tongTarget_, fingerSpot_, glueLayer_;
    std::array<Ref<Sprite>, kStitches> stitches_;
};

}  // namespace mira
