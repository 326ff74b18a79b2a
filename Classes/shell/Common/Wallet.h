// The two balances. All earning and spending goes through here, so that neither falls below 0 or overflows.
#pragma once

#include <functional>

namespace mira {

struct Price {
    int coins = 0;
    int diamonds = 0;
};

namespace wallet {

int coins();
int diamonds();
bool canAfford(Price price);

// Each of these ends with one flush.

/// A negative amount takes away, down to 0.
void addCoins(int amount);
void addDiamonds(int amount);
/// False, and nothing happens, when the balances fall short. `deliver` writes what was bought with
/// settings().set(), so that it reaches the disk together with its price.
bool buy(Price price, const std::function<void()>& deliver);
bool exchange(int diamondsPaid, int coinsGained);

}  // namespace wallet
}  // namespace mira
