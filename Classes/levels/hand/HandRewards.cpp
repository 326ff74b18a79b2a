// What the hand level's notice and reward boards show, and how one stage hands over to the next.
#include "levels/hand/phase2_Handview.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

using namespace hand;

namespace {

constexpr ToolPicture kNoticePictures[kToolCount] = {
    {"phase2_panel_tool_1.png", {257, 683}, 0.5f},     {"phase2_panel_tool_2.png", {510, 684}, 0.5f, 30},
    {"phase2_panel_tool_3.png", {252, 503}, 0.45f},    {"phase2_panel_tool_4.png", {513, 508}, 0.6f, 40},
    {"phase2_panel_tool_5.png", {257, 683}, 0.5f, 30}, {"phase2_panel_tool_6.png", {510, 684}, 0.3f},
    {"phase2_panel_tool_7.png", {252, 503}, 0.3f},     {"phase2_panel_tool_8.png", {257, 683}, 0.35f},
    {"phase2_panel_tool_9.png", {511, 684}, 0.35f},    {"phase2_panel_tool_10.png", {257, 683}, 0.3f},
    {"phase2_panel_tool_11.png", {510, 684}, 0.3f},    {"phase2_panel_tool_12.png", {252, 503}, 0.3f},
};

/// The last stage's pictures are tall, and are flattened to fit their cards.
constexpr float kFlattened = 2.0f / 3;

/// The x-ray stands upright, so that its corner stays clear of its price.
constexpr RewardRow kRewards[kToolCount] = {
    {.picture = {"phase2_panel_tool_1.png", {192, 759}, 0.5f}, .coins = 20, .percent = 25},
    {.picture = {"phase2_panel_tool_2.png", {505, 759}, 0.5f}, .coins = 20, .percent = 25},
    {.picture = {"phase2_panel_tool_3.png", {192, 580}, 0.45f}, .coins = 20, .percent = 25},
    {.picture = {"phase2_panel_tool_4.png", {505, 580}, 0.6f, 40}, .coins = 20, .percent = 25},
    {.picture = {"phase2_panel_tool_5.png", {198, 765}, 0.4f, 30}, .coins = 40, .percent = 34},
    {.picture = {"phase2_panel_tool_6.png", {511, 754}, 0.45f}, .coins = 50, .percent = 34},
    {.picture = {"phase2_panel_tool_7.png", {202, 581}, 0.45f}, .coins = 20, .percent = 34},
    {.picture = {"phase2_panel_tool_8.png", {201, 752}, 0.45f}, .coins = 20, .percent = 20},
    {.picture = {"phase2_panel_tool_9.png", {499, 755}, 0.45f}, .coins = 50, .percent = 80},
    {.picture = {"phase2_panel_tool_10.png", {192, 759}, 0.45f, 0, kFlattened}, .coins = 50, .percent = 34},
    {.picture = {"phase2_panel_tool_11.png", {505, 759}, 0.45f, 0, kFlattened}, .coins = 50, .percent = 34},
    {.picture = {"phase2_panel_tool_12.png", {192, 580}, 0.45f, 0, kFlattened}, .coins = 50, .percent = 34},
};

int toolCount(Stage stage) {
    const int end = stage == Stage::Dress ? kToolCount + 1 : number(firstTool(following(stage)));
    return end - number(firstTool(stage));
}

template <class Row>
std::span<const Row> rowsOf(Stage stage, const Row (&table)[kToolCount]) {
    return std::span(table).subspan(number(firstTool(stage)) - 1, toolCount(stage));
}

/// Counted from 0, and negative for a tool of an earlier stage.
int cardOf(Tool tool, Stage stage) { return number(tool) - number(firstTool(stage)); }

}  // namespace

// The notice board

void phase2_Handview::listTools() { noticeBoard().list(rowsOf(stage_, kNoticePictures)); }

void phase2_Handview::NoticeBoardAction() { tickNotice(cardOf(lastToolDone_, stage_), 0.2f); }

// The reward board

Reward phase2_Handview::reward(bool isSkipped) {
    const std::span<const RewardRow> rows = rowsOf(stage_, kRewards);
    if (!isSkipped) {
        const auto logTool = [fillIndex = number(firstTool(stage_))]() mutable {
            logDebug("CoinCounter===%d", fillIndex++);
        };
        return {.rows = rows, .finished = firstRows(toolCount(stage_)), .pace = {}, .onCount = logTool};
    }

    // A skipped board takes input once it has stopped bouncing and its first coin, if any, has landed.
    const int counted = toolsCountedOnSkip();
    const float lock = 1 + (counted > 0 ? 0.5f : float(number(lastToolDone_)));
    return {.rows = rows,
            .finished = firstRows(counted),
            .pace = {.tickGap = 0.25f, .lock = lock, .canLeaveEarly = true}};
}

int phase2_Handview::toolsCountedOnSkip() const {
    if (lastToolDone_ == Tool::None) return 0;
    // The last stage is generous: any work not yet closed by a full board earns all of it.
    return stage_ == Stage::Dress ? toolCount(stage_) : cardOf(lastToolDone_, stage_) + 1;
}

void phase2_Handview::onRewardAccepted(int coins, Pressed /*pressed*/) {
    bar().update_coin(coins);
    dropUnfinishedWork();
    if (rewardBoard().isSkipped()) {
        girl_->toRest();
    } else {
        lastToolDone_ = Tool::None;
    }
    if (stage_ == Stage::Dress) return finishLevel();
    startStage(following(stage_));
}

// The hand-over

// A stage can be skipped at any moment, even while a tool is busy with its last move.
void phase2_Handview::dropUnfinishedWork() {
    settleTool();
    swabHeld_ = isCutting_ = false;
    stopAllActions();
    unschedule(&phase2_Handview::CallReward);
    unschedule(&phase2_Handview::NoticeBoardAction);
    unschedule(&phase2_Handview::call_panel_Action);
    unschedule(&phase2_Handview::view_done);
    cutLine_->stopAllActions();
    glueBlob_->stopAllActions();
    for (Sprite* sprite : {tubeUse_, cottonStick_, cutterUse_, tongUse_, secondTongUse_, tweezerUse_,
                           glueUse_, needleUse_, wrapUse_, ointmentBlob_, fingerInjury_}) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void phase2_Handview::startStage(Stage stage) {
    stage_ = stage;
    listTools();
    Line opening;
    if (stage == Stage::Mend) {
        showBone();
        audio().playEffect("We need to fix the bone.mp3");
    } else if (stage == Stage::Dress) {
        showWound();
        opening = {"We need to stitch it.mp3", 1.43f};
    }

    const Tool tool = firstTool(stage);
    panel_.clearBefore(tool, stage == Stage::Open ? 0 : kSlideSeconds);
    panel_.bringIn(tool, 0.01f, opening);
    offer(tool);
}

void phase2_Handview::finishLevel() {
    constexpr float kFarewellSeconds = 2.5f;
    audio().stopAllEffects();
    audio().playEffect("Good job thank you so much for your help.mp3");
    bursts().ResetParticle(true, {}, 1);

    // The close-up goes, and leaves Mira to say her thanks.
    panel_.clearIcons();
    chooser_->close();
    for (Sprite* sprite : {hand_, injuryFinal_, bandageApplied_}) sprite->setVisible(false);
    for (Sprite* belt : belts_) belt->setVisible(false);
    handDim_->runAction(fadeOut(kSlideSeconds));
    girl_->takeBow();

    // The last stage must not be skipped, and paid for, a second time.
    pauseInput(kFarewellSeconds);
    scheduleOnce(&phase2_Handview::level_redirect, kFarewellSeconds);
}

}  // namespace mira
