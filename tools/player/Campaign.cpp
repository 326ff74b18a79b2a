#include "player/Campaign.h"

#include "player/Menus.h"
#include "player/Outings.h"
#include "shell/Common/Wallet.h"

namespace mira {
namespace {

struct Stop {
    const char* level;
    Price price;
};

constexpr Stop kStops[] = {{"nose", {}},           {"hand", {180, 0}},     {"leg", {500, 20}},
                           {"pimple", {1000, 40}}, {"makeup", {2000, 80}}, {"dressup", {3000, 150}}};
constexpr const char* kGames[] = {"cards", "plane", "leaf-frog", "fruit"};
constexpr int kSmallestExchange = 20;
/// Far more visits than it takes, so that a game that pays nothing fails rather than runs for ever.
constexpr int kMostVisits = 300;

class Campaign {
public:
    explicit Campaign(Player& player) : player_(player) {}

    void play() {
        menus::goToMap(player_);
        playLevel(1);
        for (int level = 2; level <= std::ssize(kStops); ++level) {
            saveUpFor(level);
            menus::buyNextLevel(player_);
            playLevel(level);
        }
    }

private:
    void playLevel(int level) {
        countVisit();
        menus::enterLevel(player_, level);
        player_.play(outingCalled(kStops[level - 1].level).walkthrough);
        menus::awaitMap(player_);
    }

    void earnDiamonds(int wanted) {
        menus::enterHub(player_);
        while (player_.diamonds() < wanted) {
            countVisit();
            player_.play(outingCalled(kGames[visits_ % std::size(kGames)]).walkthrough);
        }
        player_.tap("ViewClose.png");
        menus::awaitMap(player_);
    }

    /// Some of the coins come from the exchange, and the rest from playing the open levels again in turn.
    void saveUpFor(int level) {
        const Price price = kStops[level - 1].price;
        earnDiamonds(price.diamonds + kSmallestExchange);
        menus::exchangeDiamonds(player_, 1);
        while (player_.coins() < price.coins) playLevel(1 + visits_ % (level - 1));
    }

    void countVisit() {
        if (++visits_ > kMostVisits) player_.fail("playing doesn't pay");
    }

    Player& player_;
    int visits_ = 0;
};

}  // namespace

void playCampaign(Player& player) { Campaign(player).play(); }

}  // namespace mira
