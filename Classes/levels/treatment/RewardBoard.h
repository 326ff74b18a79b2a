// The board that closes a stage: it ticks off the finished tools one by one and counts up their coins.
#pragma once

#include <optional>
#include <span>

#include "levels/treatment/Board.h"

namespace mira {

/// One card of the board. There is room for six, in rows of two; the first pair's pictures belong at about
/// (204, 765) and (514, 767), and the rows are a row's pitch apart. A board with fewer rows is that much
/// shorter, and moves its cards down to its top; a card alone in the last row stands in its middle.
struct RewardRow {
    ToolPicture picture;
    int coins = 0;
    /// What the tool adds to the progress bar.
    int percent = 0;
};

/// How fast a level's board opens and counts. All times are in seconds.
struct RewardPace {
    /// Before the board appears.
    float delay = 0;
    /// It bounces for a second before it counts; otherwise it is there at once.
    bool bounces = true;
    /// From the end of the opening to the first tick, and from each tick to the next. A tick's coin sets off
    /// with it and counts when it lands, half a second later.
    float firstTick = 0;
    float tickGap = 1;
    float tickGrowth = 0.2f;
    /// How long input is locked, from the call on. Without a value, until the last coin has landed.
    std::optional<float> lock = std::nullopt;
    /// The board may be left while coins are still to land, and gives what it has counted by then.
    bool canLeaveEarly = false;
    /// Opened again, the board shows its last count until the first coin lands.
    bool showsLastCount = false;
    /// The first coin to land counts every finished row, and the others add nothing.
    bool firstCoinCountsAll = false;
    const char* fanfare = "Activity view complete particle.mp3";
};

/// What one opening of the board shows.
struct Reward {
    /// The stage's tools. The board refers to them while it is open, so they belong in a constant table.
    std::span<const RewardRow> rows;
    /// The rows to tick, counted from 0, in the order of their ticks.
    std::vector<int> finished;
    RewardPace pace;
    /// From the end of the opening to each finished row's tick, in their order. Without them the ticks keep
    /// the pace's even steps.
    std::vector<float> tickWaits = {};
    /// Told of each coin that lands.
    std::function<void()> onCount = nullptr;

    /// How long it takes from the call until the last coin has landed.
    float countSeconds() const;
    /// From the end of the opening to the tick of the finished row at this place in their order.
    float tickWait(size_t place) const;
};

/// Rows 0 to count - 1.
std::vector<int> firstRows(int count);

class RewardBoard : public Board {
public:
    RewardBoard();

    /// A skipped board also has a close button.
    void open(Reward reward, bool isSkipped);
    bool isSkipped() const { return closeButton().isVisible(); }

    /// Open, at rest, far enough with its count, and not yet left.
    bool canLeave() const;
    bool isOkAt(Vec2 windowPoint) const { return canLeave() && isPressed(*okButton_, windowPoint); }
    bool isCloseAt(Vec2 windowPoint) const { return canLeave() && isPressed(closeButton(), windowPoint); }
    /// Stops the count, closes the board and gives up its coins. An opening yields them once.
    std::optional<int> leave(float stepSeconds);

private:
    friend struct Reward;

    void createFoot();
    void layOutCards();
    /// Makes the board as tall as the rows of these cards, and moves them, its foot and its close button to
    /// fit.
    void fitCards(size_t cards);
    void FillProgreess();
    void DisplayParticle(Vec2 tick);
    void IncresePoint(int landed);
    void showCount();
    /// Once the board can be left, OK is what it waits for.
    void offerOk();

    /// The caption, the counter and OK, which sit below the cards.
    Ref<Node> foot_;
    Ref<Sprite> okButton_;
    /// Holds all that belongs to one opening.
    Ref<Node> cards_;
    std::vector<Ref<Sprite>> ticks_;
    std::vector<Ref<Sprite>> flyingCoins_;
    Ref<ProgressTimer> progress_;
    Ref<Label> pointsLabel_;
    Ref<Label> totalLabel_;

    Reward reward_;
    /// Where the coins fly to, in the cards' coordinates.
    Vec2 counterCoin_;
    bool isOnOffer_ = false;
    int coinsToLand_ = 0;
    int points_ = 0;
    int percent_ = 0;
};

/// Four bursts, red, green, yellow and blue, round the place where the board is about to appear.
/// Doubled, each comes with a white one.
void DoneParticle(Node* level, int z, bool isDoubled = false);
/// The same four bursts in the pale colours of their own file.
void PlainCheer(Node* level, int z);

}  // namespace mira
