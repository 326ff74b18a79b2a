/*
 * Builds the knee level's picture in one go and gives the play its helpers for animating Mira and
 * locking input. init() lays down the frame and backdrop, then the figure, tools, dressings and
 * pop-ups, and starts the play last, since pointers such as girl, panelItems and straps are null
 * until their builder has run. Tools wait off to the side, and several parts for later steps are
 * created parked or hidden. The animation helpers share one track of the skeleton, so the latest
 * call wins.
 */
#include "levels/leg/Leg_view.h"

namespace mira {

using namespace leg;

namespace {

// Cheers sit one layer below the pop-ups, so an open pop-up covers them.
constexpr TreatmentLayout kLayout{
    .hintZ = kHintZ,
    .burstZ = kHintZ,
    .barZ = kBarZ,
    .barY = 3 * I5_Height,
    .skipAt = {53, 1099},
    .skipZ = kButtonZ,
    .noticeAt = Vec2{670, 962},
    .noticeZ = kButtonZ,
    .noticeCloseAt = {659, 888},
    .popupZ = kPopupZ,
    .cheerZ = kPopupZ - 1,
    .isMirrored = true,
    .openStep = 0,
    .closeStep = 0,
    .backStep = 0,
    .closeLock = 0,
    .isNoticePrompt = true,
    .hasPressEffects = true,
    .hasWordedButtons = true,
};

/// What the other levels put on her face, and her own skirt: here she has a lap that is drawn with her legs.
constexpr const char* kHiddenSlots[] = {"Nose-Injury",
                                        "Googles",
                                        "lines_0000s_0000_Group-49",
                                        "lines_0000s_0001_Shape-26-copy-43",
                                        "lines_0000s_0002_Group-55",
                                        "lines_0000s_0003_Group-56",
                                        "Pimpl_View",
                                        "dot-spot_Light",
                                        "dot-spot",
                                        "Skirt"};

constexpr Vec2 kWaitingTray{1200, 138};
constexpr Vec2 kWaitingTool{1200, 179};
// Indexed like straps: the middle entry, {200, 195}, is where the sprite that later becomes the
// knee cap starts out.
constexpr Vec2 kStrapPlaces[] = {{199, 197}, {200, 195}, {198, 194}};

}  // namespace

void Leg_view::init() {
    // The operation view, and the tools in it.
    decodeAhead(this,
                {"Oparative_leg.png", "Pannl_items6_use.png", "Pannl_items6Fix.png", "Plaster_pannle1.png"});
    // Children inherit this scale, so the backdrop's own 1.3 comes out as 0.8 * 1.3 = 1.04 of its
    // height.
    setScale(-1, 0.8f);
    sendScreenName("Leg_view");
    createFrame(kLayout);
    voiceGate = addChild(make<SoundGate>());
    cutGate = addChild(make<SoundGate>());

    createBackground(this, "LV_backGround.png")->setScaleY(1.3f);
    createSprite(this, "LV_pannale_board.png", {386, -11}, kTrolleyZ)->setScaleX(1.1f);
    Create_Character();
    createTools();
    createDressings();
    createPopups();
    skipButton().setScaleY(0.9f);

    listTools();
    Create_pannleItems();
    lockInput(1.2f);
    openForPlay();
}

// The z values here sort only within characterLayer. Against tools and wounds, the whole figure
// counts as kFigureZ.
void Leg_view::Create_Character() {
    constexpr int kBehindHer = 0, kHer = 1, kBeforeHer = 2, kOnHerKnee = 3;
    characterLayer = addChild(make<Layer>(), kFigureZ);
    girl = createSkeletonAnimation(characterLayer, "Girl.json", "Girl.atlas", 0.86f, {368, 54}, kHer);
    girl->setAnimation(kGirlTrack, "Idle_Sad", true);
    for (const char* slot : kHiddenSlots) HideSlot(girl, slot);

    using Names = std::vector<std::string>;
    idleAnimator = addChild(make<IdleAnimator>(
        girl, Names{"Idle_Sad", "Idle_Sad_EB", "Lookaround_Sad", "Lookaround_Sad", "Idle_Sad"},
        Names{"Idle_Sad", "Idle_Sad_EB"}));
    idleAnimator->start();

    // The sofa with her lap, a spare cushion, her leg, and her foot on its stool.
    createSprite(characterLayer, "Chareter_items_1.png", {381, 320}, kBehindHer);
    createSprite(characterLayer, "Chareter_items_2.png", kParked, kBehindHer);
    createSprite(characterLayer, "Chareter_items_3.png", {273, 171}, kBeforeHer);
    createSprite(characterLayer, "Chareter_items_4.png", {220, 83}, kBeforeHer);
    bruise = createSprite(characterLayer, "Chareter_items_5.png", {180, 219}, kBeforeHer);
    progressTimer = characterLayer->addChild(make<ProgressTimer>("injury2.png"), kOnHerKnee);
    // injuryLine uses kKnee too, but as a child of the level. The two line up only while
    // characterLayer stays unmoved and unscaled.
    progressTimer->setPosition(kKnee);
}

void Leg_view::createTools() {
    // Tool numbers start at 1, so entry 0 of both arrays stays null and must not be dereferenced.
    for (int i = 1; i <= toolCount; ++i) {
        trays[i] = createSprite(this, "LV_tarray.png", kWaitingTray, kTrayZ);
        panelItems[i] = createSprite(this, trayPicture(Tool(i)), kWaitingTool, kToolZ);
    }
    Sprite& needle = item(Tool::Needle);
    // As a child of the needle, the shadow follows it without being moved itself.
    tool8Shadow = createSprite(&needle, "Pannl_items8_shadow.png", needle.contentSize().centre());
    legDirt = createSprite(this, "Leg_dirt.png", kParked, kWoundZ);
    legDirt->setVisible(false);
    blade = createSprite(this, "blade.png", kParked, kWoundZ);
}

void Leg_view::createDressings() {
    // The cut's stages wait behind the sofa, which keeps their pictures loaded.
    for (int i = 1; i <= 6; ++i) createSprite(this, getFormatedString("injury%d.png", i), {194, 335});
    injuryLine = createSprite(this, "Lv_Injury_line.png", kKnee, kWoundZ);
    injuryLine->setVisible(false);

    for (Ref<Sprite>& stitch : stitches)
        stitch = createSprite(this, "Phase3_NeedlaStich.png", kParked, kStitchZ);
    for (int i = 0; i < std::ssize(straps); ++i) {
        straps[i] = createSprite(this, getFormatedString("LV_Patta%d.png", i + 1), kStrapPlaces[i], kStrapZ);
        straps[i]->setVisible(false);
    }
}

/// Each once, in place of whatever she was doing or about to do.
void Leg_view::playInTurn(std::initializer_list<const char*> animations) {
    // Without clearing, the first animation would queue behind a looping idle. None of these
    // loops, so she needs a new loop afterwards, for example from calmGirl().
    girl->clearTracks();
    for (const char* animation : animations) girl->addAnimation(kGirlTrack, animation, false);
}

void Leg_view::calmGirl() { girl->setAnimation(kGirlTrack, "Idle_EB", true); }

/// A lock that is already running keeps its end.
void Leg_view::lockInput(float seconds) {
    // Locking for 1.2 seconds and again for 2 seconds half a second later still ends at 1.2.
    Touch_Disable();
    scheduleOnce(&Leg_view::Touch_Enable, seconds);
}

/// The same on a timer of its own.
void Leg_view::lockInputApart(float seconds) {
    Touch_Disable();
    // TouchEnable only forwards to Touch_Enable, but as a separate method it gets a separate
    // timer. Scheduling Touch_Enable here would merge the two locks.
    scheduleOnce(&Leg_view::TouchEnable, seconds);
}

}  // namespace mira
