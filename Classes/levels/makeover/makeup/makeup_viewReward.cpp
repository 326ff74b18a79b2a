// The done button, what the reward board counts, and the way back to the map.
#include <algorithm>

#include "levels/makeover/makeup/makeup_view.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"

namespace mira {
namespace {

constexpr int kShare = 17;

/// A row for each product, in their order.
constexpr RewardRow kRewards[kProductCount] = {
    {.picture = {"MV_Bottom_Pan_0.png", {204, 765}, 0.5f}, .coins = 50, .percent = kShare},
    {.picture = {"MV_Bottom_Pan_1.png", {514, 767}, 0.5f}, .coins = 100, .percent = kShare},
    {.picture = {"MV_Bottom_Pan_2.png", {196, 584}, 0.5f}, .coins = 80, .percent = kShare},
    {.picture = {"MV_Bottom_Pan_4.png", {515, 592}, 0.45f}, .coins = 70, .percent = kShare},
    {.picture = {"MV_Bottom_Pan_5.png", {206, 408}, 0.45f}, .coins = 80, .percent = kShare},
    // The lipstick is tall, and stands a little above the middle of its card to keep clear of its price.
    {.picture = {"MV_Bottom_Pan_7.png", {514, 401}, 0.5f}, .coins = 80, .percent = kShare},
};

constexpr RewardPace kFullPace{.showsLastCount = true};
// A skipped board pays all at once, when its first coin lands.
constexpr RewardPace kSkipPace{.showsLastCount = true, .firstCoinCountsAll = true};
/// On a skipped board the blush and the lipstick tick at once, and the others follow this far apart.
constexpr float kSkipTickGap = 0.5f;

constexpr Vec2 kDoneButtonAt{50, 767 + 2 * I5_Height};
constexpr int kDoneBurstsZ = 50;
constexpr float kLeaveDelay = 1;
/// The board shrinks away in two steps.
constexpr float kBoardClosingSeconds = 2 * Board::kStepSeconds;
constexpr float kIrisSeconds = 0.2f;

}  // namespace

void makeup_view::offerDoneButton() {
    if (!std::ranges::all_of(isPutOn_.values, std::identity{})) return;
    Done_Button->setPosition(kDoneButtonAt);
    Done_Button->stopAllActions();
    pulseDoneButton();
    Skip_Reward = false;
    Done_Enabled = true;
    // Or every later touch would make the offer afresh.
    isPutOn_[Product::Blush] = false;
}

void makeup_view::pulseDoneButton() {
    Done_Button->runAction(repeatForever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))));
}

void makeup_view::pressDoneButton() {
    Done_Enabled = false;
    TapSound();
    scheduleOnce(&makeup_view::DoneParticle, 1);
    openRewardBoard(Skip_Reward);
}

void makeup_view::DoneParticle() { mira::DoneParticle(this, kDoneBurstsZ); }

// A full board counts every product, and a skipped one those that have been chosen; neither counts again
// what an earlier board has paid for.
Reward makeup_view::reward(bool isSkipped) {
    // The board has its own button; the makeup is asked for again if the board is closed.
    stepDone();
    Reward offer{.rows = kRewards, .finished = {}, .pace = isSkipped ? kSkipPace : kFullPace};
    onBoard_.clear();
    float tickWait = 0;
    for (const int row : firstRows(kProductCount)) {
        const Product product = Product(row);
        if (isPaid_[product] || (isSkipped && !Tool_Used[product])) continue;
        onBoard_.push_back(product);
        offer.finished.push_back(row);
        if (!isSkipped) continue;
        const bool isAtOnce = product == Product::Blush || product == Product::Lipstick;
        offer.tickWaits.push_back(isAtOnce ? 0 : tickWait += kSkipTickGap);
    }
    // Input comes back a second after the last tick.
    if (!isSkipped) offer.pace.lock = RewardBoard::kBounceSeconds + float(offer.finished.size());
    return offer;
}

void makeup_view::payForBoard(int coins) {
    bar().update_coin(coins);
    for (const Product product : std::exchange(onBoard_, {})) {
        isPaid_[product] = true;
        Tool_Used[product] = false;
    }
}

void makeup_view::onRewardClosed(int coins, Pressed /*pressed*/) {
    payForBoard(coins);
    Skip_Reward = true;
    scheduleOnce(&makeup_view::offerNext, kBoardClosingSeconds);
}

void makeup_view::onRewardAccepted(int coins, Pressed /*pressed*/) {
    payForBoard(coins);
    bursts().ResetParticle(true, {}, kLeaveDelay);
    Done_Button->stopAllActions();
    stepDone();
    // Nothing more may be earned on the way out. The transition switches input on again.
    Touch_Method(kLeaveDelay + kIrisSeconds);
    scheduleOnce(&makeup_view::ChangeScean, kLeaveDelay);
}

void makeup_view::ChangeScean() { travelTo(LevelScreen::createScene(), kIrisSeconds); }

}  // namespace mira
