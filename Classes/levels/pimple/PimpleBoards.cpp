#include "levels/pimple/PimpleBoards.h"

#include <algorithm>

namespace mira {
namespace {

constexpr ToolPicture kCleaningCards[] = {
    {"PV_PanelTool_2.png", {257, 683}, 0.5f},     {"PV_moveing_bud.png", {510, 684}, 0.5f, 30},
    {"PV_PanelTool_4.png", {252, 503}, 0.38f},    {"PV_PanelTool_5.png", {513, 508}, 0.6f, 40},
    {"PV_moveing_bud.png", {258, 328}, 0.5f, 30},
};
constexpr ToolPicture kSoothingCards[] = {
    {"PV_PanelTool_7.png", {257, 683}, 0.3f},
    {"PV_PanelTool_88.png", {510, 684}, 0.3f},
    {"PV_PanelTool_9.png", {252, 503}, 0.3f},
};

/// The two swabs show how each was used, one wet from the bottle and one with both ends soiled, and the
/// bottle and the spoon are drawn a little smaller than on their trays, so that no picture covers a price.
/// The laser pen is long and slim, and fills the width of its card.
constexpr RewardRow kCleaningRows[] = {
    {.picture = {"PV_PanelTool_2.png", {204, 765}, 0.45f}, .coins = 25, .percent = 15},
    {.picture = {"PV_alkohol_buds.png", {514, 767}, 0.5f, 30}, .coins = 25, .percent = 15},
    {.picture = {"PV_PanelTool_4.png", {204, 592}, 0.45f}, .coins = 25, .percent = 15},
    {.picture = {"PV_PanelTool_5.png", {515, 592}, 0.55f, 40}, .coins = 25, .percent = 15},
    {.picture = {"PV_drt_bud3.png", {206, 408}, 0.5f, 30}, .coins = 50, .percent = 40},
};
constexpr RewardRow kSoothingRows[] = {
    {.picture = {"PV_PanelTool_7.png", {210, 763}, 0.3f}, .coins = 100, .percent = 60},
    {.picture = {"PV_PanelTool_88.png", {514, 767}, 0.3f}, .coins = 50, .percent = 20},
    {.picture = {"PV_PanelTool_9.png", {204, 587}, 0.4f}, .coins = 50, .percent = 20},
};

struct Page {
    std::span<const ToolPicture> cards;
    std::span<const RewardRow> rows;
    BoardEntry first;
};

constexpr Page pageOf(Phase phase) {
    return phase == Phase::Cleaning ? Page{kCleaningCards, kCleaningRows, BoardEntry::Bottle}
                                    : Page{kSoothingCards, kSoothingRows, BoardEntry::Ointment};
}

}  // namespace

std::span<const ToolPicture> noticeCards(Phase phase) { return pageOf(phase).cards; }

int finishedInPhase(Phase phase, BoardEntry last) {
    const Page page = pageOf(phase);
    return std::clamp(int(last) - int(page.first) + 1, 0, int(page.rows.size()));
}

Reward phaseReward(Phase phase, BoardEntry last, bool isSkipped) {
    const Page page = pageOf(phase);
    const int finished = finishedInPhase(phase, last);
    Reward reward{.rows = page.rows, .finished = {}, .pace = {.delay = 0.3f, .canLeaveEarly = true}};
    const float openingSeconds = reward.countSeconds();
    reward.finished = firstRows(finished);
    if (isSkipped) {
        // A skipped board goes by the tools' numbers in the whole level.
        reward.pace.tickGap = 0.5f;
        reward.pace.firstTick = reward.pace.tickGap * float(page.first);
        reward.pace.lock = openingSeconds + float(last);
    } else {
        reward.pace.lock = openingSeconds + float(finished);
    }
    return reward;
}

}  // namespace mira
