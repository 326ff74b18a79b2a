// What the knee level's boards show, and how leaving a reward board hands over to the next segment.
#include "levels/leg/Leg_view.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"

namespace mira {

using namespace leg;

namespace {

constexpr RewardRow kOpeningRewards[] = {
    {.picture = {"Pannl_items1.png", {198, 756}, 0.53f}, .coins = 50, .percent = 20},
    {.picture = {"Pannl_items2.png", {507, 763}, 0.4f}, .coins = 50, .percent = 20},
    // The scalpel and the two tongs are long and slim, and only read as what they are at the width of their
    // card.
    {.picture = {"Pannl_items3.png", {194, 583}, 0.55f}, .coins = 50, .percent = 20},
    {.picture = {"Pannl_items4.png", {506, 581}, 0.55f}, .coins = 90, .percent = 20},
    {.picture = {"Pannl_items5.png", {196, 406}, 0.55f}, .coins = 100, .percent = 20},
};
constexpr RewardRow kOperationRewards[] = {
    {.picture = {"Pannl_items6.png", {198, 756}, 0.25f}, .coins = 10, .percent = 50},
    // The grabber is long and slim, and only reads as one at a larger size than the tube beside it.
    {.picture = {"Pannl_items7.png", {507, 763}, 0.38f}, .coins = 30, .percent = 50},
};
constexpr RewardRow kDressingRewards[] = {
    {.picture = {"Pannl_items8.png", {198, 756}, 0.4f}, .coins = 20, .percent = 35},
    {.picture = {"Pannl_items9.png", {507, 763}, 0.5f}, .coins = 25, .percent = 35},
    {.picture = {"Pannl_items10.png", {194, 583}, 0.5f}, .coins = 25, .percent = 35},
};

struct Segment {
    Tool firstTool;
    std::span<const RewardRow> rewards;
    /// From one tick of its board to the next.
    float tickGap;
    const char* fanfare = "";
};

constexpr Segment kSegments[] = {
    {Tool::IceBag, kOpeningRewards, 0.6f, "Activity view complete particle.mp3"},
    {Tool::Suction, kOperationRewards, 0.5f},
    {Tool::Needle, kDressingRewards, 0.5f},
};

constexpr Vec2 kNoticePlaces[] = {{257, 683}, {505, 686}, {259, 503}, {517, 502}, {260, 328}};

constexpr float kSkipLock = 5;
constexpr float kCountLock = 2;
constexpr float kHandOverLock = 1.2f;
constexpr float kFarewellSeconds = 3;

}  // namespace

// The boards.

void Leg_view::listTools() {
    std::vector<ToolPicture> pictures;
    for (const RewardRow& row : kSegments[segmentsDone].rewards) {
        pictures.push_back({row.picture.file, kNoticePlaces[pictures.size()], row.picture.scale});
    }
    noticeBoard().list(pictures);
}

int Leg_view::finishedInSegment() const { return currentStep - stepOf(kSegments[segmentsDone].firstTool); }

/// Nothing answers until the board shows, so that nothing can open it, or leave it, ahead of its time.
void Leg_view::endSegment(float boardDelay) {
    stepDone();
    isBoardDue = true;
    ispopupopen = true;
    scheduleOnce(&Leg_view::CreateReward, boardDelay);
}

/// Whatever was under way in a skipped segment must not finish it a second time.
void Leg_view::stopPlay() {
    unschedule(&Leg_view::Create_pannleItems);
    unschedule(&Leg_view::backToPosition);
    selectedTool = Tool::None;
    wrapActive = beltStarted = false;
    stepDone();
    closeChooser();
    hints().HideArrowHint();
    UIshow();
    calmGirl();
}

Reward Leg_view::reward(bool isSkipped) {
    isBoardDue = false;
    stopPlay();
    const Segment& segment = kSegments[segmentsDone];
    return {.rows = segment.rewards,
            .finished = firstRows(finishedInSegment()),
            .pace = {.bounces = false,
                     .firstTick = segment.tickGap,
                     .tickGap = segment.tickGap,
                     .tickGrowth = 0.5f,
                     .lock = isSkipped ? kSkipLock : 0,
                     .canLeaveEarly = true,
                     .fanfare = segment.fanfare},
            .onCount = [this] { progress_bar_update(); }};
}

/// Each coin that lands holds input back, so that the count is seldom cut short.
void Leg_view::progress_bar_update() { lockInput(kCountLock); }

// The back key.

void Leg_view::onBackKey() {
    if (isBoardDue) return;
    const bool hadPopup = ispopupopen && !rewardBoard().isOpen();
    TreatmentScreen::onBackKey();
    if (hadPopup && !ispopupopen) TapSound();
}

/// The bar's question has to come in front of the board to be seen.
void Leg_view::onBackAtSkippedBoard() {
    bar().setZOrder(kPopupZ + 1);
    bar().toggleLeavePopup();
}

// The hand-overs.

void Leg_view::onRewardAccepted(int coins, Pressed pressed) {
    bar().update_coin(coins);
    handOver(pressed);
}

void Leg_view::onRewardClosed(int /*coins*/, Pressed pressed) { handOver(pressed); }

void Leg_view::handOver(Pressed pressed) {
    if (pressed == Pressed::Button) {
        // This silences the button's own click too.
        audio().stopAllEffects();
        TapSound();
    }
    bar().setZOrder(kBarZ);
    lockInput(kHandOverLock);
    if (++segmentsDone == std::ssize(kSegments)) return endLevel();

    currentStep = stepOf(kSegments[segmentsDone].firstTool);
    listTools();
    if (segmentsDone == 1) {
        clearAway(Tool::IceBag, Tool::SecondTong);
        PhaseOprattion();
    } else {
        closeOperationView();
    }
    Create_pannleItems();
}

void Leg_view::endLevel() {
    logDebug("complte");
    stepDone();
    bursts().ResetParticle(true, {368, 186}, 0);
    audio().stopAllEffects();
    audio().playEffect("you did a wonderful job thank you so much for your help .mp3");
    idleAnimator->stop();
    playInTurn({"Idle_Happy"});
    girl->addAnimation(kGirlTrack, "Idle_Happy_EB", true);
    // Input stays off until the map has come.
    unscheduleAll();
    scheduleOnce(&Leg_view::ChangeScean, kFarewellSeconds);
}

void Leg_view::ChangeScean() { travelTo(LevelScreen::createScene(), 0.2f); }

}  // namespace mira
