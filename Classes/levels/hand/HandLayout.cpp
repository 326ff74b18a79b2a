// Builds every piece of the hand level. Play only moves, shows and hides them.
#include "levels/hand/phase2_Handview.h"

namespace mira {

using namespace hand;

namespace {

// Picture for touch areas. The sprites made from it here start hidden, and the stage code passes
// them to carry() as tool tips and targets.
constexpr const char* kHitSpot = "hidden_black_dot.png";
constexpr const char* kOintment = "phase2_tube_liquid.png";
constexpr const char* kGlue = "phase2_glue.png";
constexpr Vec2 kOintmentSpot{413, 583};
constexpr Vec2 kXraySpot{504, 437};
constexpr Vec2 kGlueSpot{418, 545};
// Shared by the growing cut and the finished wound, so that the wound takes the cut's place with
// its top edge unmoved.
constexpr Vec2 kCutTop{424, 606};
constexpr Vec2 kTopCentre{0.5f, 1};
/// Just enough to set the room back. It lies behind Mira, whose skin it would turn grey.
constexpr uint8_t kVeilOpacity = 16;

constexpr BandageChooserLook kBandages{
    .panel = "phase2_bandage_panel.png",
    .panelAt = {384, 292},
    .nextButton = "phase_2_btn_next.png",
    .nextAt = {726, 292},
    .previousButton = "phase_2_btn_next.png",
    .previousAt = {60, 292},
    .isPreviousMirrored = true,
    .design = "phase2_Panel_Bandage_%d.png",
    .places = {{{200, 280}, {384, 280}, {568, 280}}},
    .pageSound = "Tap Button 3.mp3",
    .choiceSound = "Amazing.mp3",
};

}  // namespace

// The layer is squashed to 0.82 of its height, and its children with it. The room and the veil are
// stretched to make up for this: 0.82 * 1.4 leaves the room at about 1.15 of its picture's height.
void phase2_Handview::create_playarea() {
    setScaleY(0.82f);
    createSprite(this, "phase2_background.png", kWindowCentre, kRoomZ)->setScaleY(1.4f);
    girl_ = addChild(make<Patient>(), kGirlZ);
    handDim_ = createSprite(this, "PopUp_Bg.png", kWindowCentre, kVeilZ);
    handDim_->setOpacity(kVeilOpacity);
    handDim_->setScaleY(1.35f);

    panel_.addTo(this);
    createHand();
    createHeldTools();
    createHitSpots();
    createDressing();
    soundGate_ = addChild(make<SoundGate>());
}

Ref<Sprite> phase2_Handview::createHidden(const std::string& file, Vec2 position, int z) {
    Ref<Sprite> sprite = createSprite(this, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

void phase2_Handview::createHand() {
    hand_ = createSprite(this, "phase2_hand.png", {501, 378}, kHandZ);
    fingerInjury_ = createSprite(this, "phase2_finger_injury.png", {414, 543}, kBurnZ);
    xrayScreen_ = createHidden("phase2_xray_screen_1_.png", kXraySpot, kXrayZ);

    ointmentBlob_ = createSprite(this, kOintment, kOintmentSpot, kOintmentZ);
    cutLine_ = createSprite(this, "phase2_plucker_injury_1.png", kCutTop, kCutZ);
    // Anchored at its top, the line lengthens downwards as its scale grows, which is what drawCut
    // counts on when it sets the blade at the line's lower end.
    cutLine_->setAnchor(kTopCentre);
    glueBlob_ = createSprite(this, kGlue, kGlueSpot, kXrayZ);
    // These start at no size instead of hidden, because the later steps bring them out by scale
    // alone: the ointment to 0.75 when squeezed, the glue to 1, the cut as far as the finger has
    // drawn it.
    for (Sprite* yetToGrow : {ointmentBlob_, cutLine_, glueBlob_}) yetToGrow->setScale(0);

    woundLiquid_ = createSprite(this, "phase2_tool2_liquid.png", {423, 539}, kLiquidZ);
    woundLiquid_->setScaleY(BtnScaleY);
    // Transparent, not hidden: each dab adds 5 to the opacity, and the swab is done at 200, so
    // after 40 dabs.
    woundLiquid_->setOpacity(0);

    injuryFinal_ = createHidden("phase2_plucker_injury_3.png", kCutTop, kWoundZ);
    injuryFinal_->setAnchor(kTopCentre);
    injuryFinal_->setScaleY(0.85f);

    strokeGuide_ = createHidden("phase2_stroke_guide.png", kParked, kGuideZ);
    strokeGuide_->setAnchor(kTopCentre);
}

void phase2_Handview::createHeldTools() {
    // The stage code shows and places these while a tool is in use. The icons on the panel are
    // separate sprites.
    const auto held = [this](const char* file) { return createHidden(file, kParked, kToolZ); };
    tubeUse_ = held("phase2_tool1_use.png");
    cottonStick_ = held("phase2_tool2_cottonstick_1.png");
    cutterUse_ = held("phase2_tool2_use_cutter.png");
    tongUse_ = held("phase2_plucker_use_1.png");
    secondTongUse_ = held("phase2_plucker_use_2.png");
    tweezerUse_ = held("phase2_use_tool8_twizzer.png");
    glueUse_ = held("phase2_glue_bottle.png");
    needleUse_ = held("phase2_niddle_use.png");
    wrapUse_ = held("phase2_panel_tool_11.png");
    wrapUse_->setScale(0.75f);
}

void phase2_Handview::createHitSpots() {
    // The scale sets how large the touch area is, and so how closely a tool must be aimed.
    const auto spot = [this](const char* file, Vec2 position, float scale = 1) {
        Ref<Sprite> sprite = createHidden(file, position, kToolZ);
        sprite->setScale(scale);
        return sprite;
    };
    tubeDrop_ = spot(kOintment, kParked, 0.25f);
    cutterTip_ = spot(kHitSpot, kParked, 0.75f);
    // One tip serves both tongs, which pass it to carry() with opposite offsets.
    for (Ref<Sprite>* tip : {&swabTip_, &tongTip_, &tweezerTip_, &glueTip_, &needleTip_}) {
        *tip = spot(kHitSpot, kParked);
    }

    // Same picture, place and 0.75 scale as the ointment blob has once squeezed out, so the tube
    // must reach the area that the blob will cover.
    ointmentCoat_ = spot(kOintment, kOintmentSpot, 0.75f);
    cutTarget_ = spot(kHitSpot, {422, 589}, 0.75f);
    tongTarget_ = spot(kHitSpot, {403, 523});
    fingerSpot_ = spot(kHitSpot, {419, 548});
    glueLayer_ = spot(kGlue, kGlueSpot);

    // The swab's hit spot is its upper end. This target reaches from where that is when the lower end
    // meets the bottle down to the bottle itself, so that either end can be dipped.
    dipSpot_ = spot(kHitSpot, {251, 400});
    dipSpot_->setScaleY(4.2f);

    constexpr Vec2 kStitchSpots[kStitches] = {{420, 583}, {423, 547}, {425, 515}, {427, 482}};
    // Listed from the top of the wound down. The needle may touch any of them, but makeStitch
    // places the stitches in this order. They serve as targets, while the visible stitches come
    // from changing the picture of injuryFinal_. The first is also where the wrap must be brought.
    for (int i = 0; i < kStitches; ++i) stitches_[i] = spot("phase2_stiches.png", kStitchSpots[i]);
}

void phase2_Handview::createDressing() {
    constexpr float kBeltXs[kTurns] = {425, 425, 426, 428};
    for (int i = 0; i < kTurns; ++i) {
        // One belt for each turn of the wrap: windWrap shows belts_[wrapStep_] when that turn is
        // made, so the order here must match the order of winding.
        belts_[i] = createHidden(formatText("phase2_belt_%d.png", i + 1), {kBeltXs[i], 528}, kToolZ);
        belts_[i]->setScale(1.05f);
        belts_[i]->setRotation(kFingerTilt);
    }
    chooser_ = addChild(make<BandageChooser>(kBandages), kToolZ);
    // This picture only fills the place; chooseBandage sets the chosen design's picture before it
    // makes the sprite visible.
    bandageApplied_ = createHidden("phase2_Bandage_Use_1.png", {426, 546}, kToolZ);
    bandageApplied_->setRotation(kFingerTilt);
}

}  // namespace mira
