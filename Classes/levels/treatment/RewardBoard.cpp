/*
 * Runs one opening of the reward board, from open() to the coins that leave() hands back. open()
 * cuts the reward down to what the cards can show, lays the cards out and, once the opening
 * movement is over, starts a tick and a coin for each finished row. Each landing coin goes through
 * IncresePoint(), which updates the counter and offers OK when none is left to land. Ticks and
 * coins are actions on the children of cards_, timed by the same tickWait() that countSeconds()
 * uses.
 */
#include "levels/treatment/RewardBoard.h"

#include <algorithm>
#include <numeric>

namespace mira {
namespace {

struct Card {
    Vec2 frame, coin, tick, label;
};

constexpr Card kCards[6] = {
    {.frame = {232, 748}, .coin = {242, 690}, .tick = {321, 699}, .label = {164, 690}},
    {.frame = {537, 748}, .coin = {551, 690}, .tick = {626, 700}, .label = {467, 690}},
    {.frame = {232, 571}, .coin = {242, 512}, .tick = {321, 520}, .label = {164, 515}},
    {.frame = {537, 571}, .coin = {551, 512}, .tick = {626, 520}, .label = {467, 515}},
    {.frame = {231, 390}, .coin = {242, 332}, .tick = {321, 339}, .label = {164, 331}},
    {.frame = {537, 390}, .coin = {551, 332}, .tick = {626, 339}, .label = {467, 331}},
};

/// A panel for each number of rows of cards, one to three.
constexpr const char* kPanels[std::size(kCards) / 2] = {"common_panel_one_row.png",
                                                        "common_panel_two_rows.png", "common_panel.png"};
constexpr Vec2 kCloseAt{700, 940};

constexpr const char* kCoin = "Common_Coins.png";
constexpr Color kCoinTextColor{187, 119, 18};
constexpr float kIconScale = 0.9f;
/// A tick fills the ring drawn for it on its card, and stays inside the card.
constexpr float kTickScale = 0.6f;
constexpr Vec2 kCounterCoin{203, 169};
constexpr float kFlightSeconds = 0.5f;
constexpr int kCardsZ = 1;
constexpr int kBurstZ = 10;
constexpr int kFlyingCoinZ = 20;

Ref<Label> addLabel(Node* parent, const std::string& text, float size, Vec2 position) {
    Ref<Label> label = parent->addChild(make<Label>(text, kFont, size));
    label->setPosition(position);
    return label;
}

}  // namespace

// The largest wait is searched for because explicit tickWaits need not rise. With no delay, a
// bounce of 5 * 0.2 = 1 second, three finished rows and even steps from 0 by 1, the last tick
// comes at 2 and the result is 1 + 2 + 0.5 = 3.5 seconds.
float Reward::countSeconds() const {
    const float opening = pace.delay + (pace.bounces ? RewardBoard::kBounceSeconds : 0);
    float lastTick = 0;
    for (size_t place = 0; place < finished.size(); ++place) lastTick = std::max(lastTick, tickWait(place));
    return finished.empty() ? opening : opening + lastTick + kFlightSeconds;
}

float Reward::tickWait(size_t place) const {
    return place < tickWaits.size() ? tickWaits[place] : pace.firstTick + pace.tickGap * float(place);
}

std::vector<int> firstRows(int count) {
    std::vector<int> rows(std::max(count, 0));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

RewardBoard::RewardBoard()
    : Board(kPanels, "Setting_close.png", kCloseAt),
      foot_(addChild(make<Node>())),
      okButton_(createSprite(foot_, "common_OK.png", 395, 55)),
      cards_(addChild(make<Node>(), kCardsZ)) {
    createFoot();
    fitCards(mostCards());
}

void RewardBoard::createFoot() {
    constexpr Vec2 kTrack{375, 167};
    // The fill starts beside the coin that is drawn on the track's left end.
    constexpr Vec2 kFillFromTrack{29, 0};
    createSprite(foot_, "common_reward_02.png", 395, 234);
    createSprite(foot_, "common_Progreess_01.png", kTrack);
    progress_ = foot_->addChild(make<ProgressTimer>("common_Progreess_02.png"));
    progress_->setPosition(kTrack + kFillFromTrack);
    // The two numbers grow away from each other, however many digits they have.
    pointsLabel_ = addLabel(foot_, "0", 27, {380, 173});
    pointsLabel_->setAnchor({1, 0.5f});
    totalLabel_ = addLabel(foot_, "", 27, {384, 173});
    totalLabel_->setAnchor({0, 0.5f});
}

void RewardBoard::fitCards(size_t cards) {
    const Vec2 shortening = fitToCards(cards, *cards_);
    foot_->setPosition(shortening);
    // The cards move down by the shortening and the foot up by it, so seen from the cards the
    // counter rises by twice as much. One row less, 178 in height, gives 89 each way and puts the
    // coins' target at 169 + 178 = 347.
    counterCoin_ = kCounterCoin + shortening * 2;
}

void RewardBoard::open(Reward reward, bool isSkipped) {
    reward_ = std::move(reward);
    reward_.rows = reward_.rows.first(std::min(reward_.rows.size(), mostCards()));
    // Runs after the rows are cut to fit, since the numbers left here index ticks_ and
    // flyingCoins_ unchecked: with four rows, {0, 5, 2} becomes {0, 2}. coinsToLand_ is taken from
    // the shortened list, or OK would wait for a coin that never flies.
    std::erase_if(reward_.finished, [this](int row) { return row < 0 || row >= std::ssize(reward_.rows); });
    isOnOffer_ = true;
    coinsToLand_ = int(reward_.finished.size());
    points_ = percent_ = 0;
    if (!reward_.pace.showsLastCount) showCount();
    closeButton().setVisible(isSkipped);
    layOutCards();

    audio().playEffect(reward_.pace.fanfare);
    pressCue().hold();
    // Ends a closing or an earlier opening still under way, which would go on changing the scale
    // against the new one.
    stopAllActions();
    runAction(sequence(wait(reward_.pace.delay), reward_.pace.bounces ? bounce() : scaleTo(0, 1),
                       call(this, &RewardBoard::FillProgreess)));
}

// Ticks and flying coins are made for every row, finished or not, so that both lists can be
// indexed by row number. The total likewise counts every row, while the points come from finished
// ones alone.
void RewardBoard::layOutCards() {
    cards_->removeAllChildren();
    ticks_.clear();
    flyingCoins_.clear();
    fitCards(reward_.rows.size());
    int total = 0;
    for (size_t i = 0; i < reward_.rows.size(); ++i) {
        const RewardRow& row = reward_.rows[i];
        const Vec2 shift = centringOf(i, reward_.rows.size(), kCards[1].frame.x - kCards[0].frame.x);
        const Card& card = kCards[i];
        ToolPicture picture = row.picture;
        picture.at += shift;
        createSprite(cards_, "common_reward_01.png", card.frame + shift);
        addPicture(cards_, picture);
        addPicture(cards_, {kCoin, card.coin + shift, kIconScale});
        addLabel(cards_, std::to_string(row.coins), 30, card.label + shift)->setColor(kCoinTextColor);
        ticks_.push_back(addPicture(cards_, {"common_right.png", card.tick + shift, 0}));
        flyingCoins_.push_back(createSprite(cards_, kCoin, card.tick + shift, kFlyingCoinZ));
        flyingCoins_.back()->setVisible(false);
        total += row.coins;
    }
    totalLabel_->setText("/" + std::to_string(total));
}

void RewardBoard::FillProgreess() {
    if (reward_.finished.empty() || reward_.pace.canLeaveEarly) offerOk();
    for (size_t place = 0; place < reward_.finished.size(); ++place) {
        const int row = reward_.finished[place];
        const float delay = reward_.tickWait(place);
        ticks_[row]->runAction(sequence(wait(delay), scaleTo(reward_.pace.tickGrowth, kTickScale),
                                        call([this, row] { DisplayParticle(ticks_[row]->position()); })));
        // The flight doesn't wait for the tick to grow: with a growth of 0.2 the burst comes 0.2
        // seconds after the delay and the landing 0.5 after it.
        flyingCoins_[row]->runAction(sequence(wait(delay), show(), moveTo(kFlightSeconds, counterCoin_),
                                              hide(), call([this, row] { IncresePoint(row); })));
    }
}

void RewardBoard::DisplayParticle(Vec2 tick) {
    AddParticle(cards_, "rewardcoin.plist", tick, false, true, kBurstZ);
    audio().playEffect("Tik mark particle.mp3");
}

void RewardBoard::IncresePoint(int landed) {
    // The count is compared before it drops: of three coins the first sees 3 == 3 and leaves 2,
    // the next sees 2.
    const bool isFirst = coinsToLand_-- == int(reward_.finished.size());
    const auto count = [this](int row) {
        points_ += reward_.rows[row].coins;
        percent_ += reward_.rows[row].percent;
    };
    if (!reward_.pace.firstCoinCountsAll) {
        count(landed);
    } else if (isFirst) {
        for (const int row : reward_.finished) count(row);
    }
    logDebug("nvjhdfhdf%d", percent_);
    showCount();
    if (coinsToLand_ == 0) offerOk();
    // Comes last, so that a listener finds the points, the label and canLeave() up to date.
    if (reward_.onCount) reward_.onCount();
}

void RewardBoard::showCount() {
    pointsLabel_->setText(std::to_string(points_));
    progress_->setPercentage(float(percent_));
}

void RewardBoard::offerOk() {
    if (isOnOffer_) pressCue().offer(*okButton_);
}

bool RewardBoard::canLeave() const {
    return isOnOffer_ && isSettled() && (coinsToLand_ == 0 || reward_.pace.canLeaveEarly);
}

std::optional<int> RewardBoard::leave(float stepSeconds) {
    if (!canLeave()) return std::nullopt;
    isOnOffer_ = false;
    // A coin still in flight would otherwise land after the points were handed over. Counting coin
    // by coin and left early with two of three 50-coin rows landed, the board gives 100 and the
    // third adds nothing.
    for (const Ref<Node>& part : cards_->children()) part->stopAllActions();
    close(stepSeconds);
    return points_;
}

namespace {

constexpr const char* kCheer = "rewardparti1.plist";
constexpr Vec2 kCheerPlaces[] = {{56, 792}, {688, 791}, {64, 225}, {695, 253}};

}  // namespace

// kTints is read with the index of kCheerPlaces, so the two need the same length. The second burst
// of a doubled cheer is left in the file's own colours.
void DoneParticle(Node* level, int z, bool isDoubled) {
    struct Tint {
        Color start, end;
    };
    constexpr Color kRed = Color::hex(0xff6b6b), kGreen = Color::hex(0x6fd65a),
                    kYellow = Color::hex(0xffd84d), kBlue = Color::hex(0x55b0f2);
    constexpr Tint kTints[] = {{kRed, kRed}, {kGreen, kGreen}, {kYellow, kWhite}, {kBlue, kBlue}};
    for (size_t i = 0; i < std::size(kCheerPlaces); ++i) {
        Ref<ParticleSystem> particles = AddParticle(level, kCheer, kCheerPlaces[i], false, true, z);
        particles->setStartColor(kTints[i].start);
        particles->setEndColor(kTints[i].end);
        if (isDoubled) AddParticle(level, kCheer, kCheerPlaces[i], false, true, z);
    }
}

void PlainCheer(Node* level, int z) {
    for (const Vec2 place : kCheerPlaces) AddParticle(level, kCheer, place, false, true, z);
}

}  // namespace mira
