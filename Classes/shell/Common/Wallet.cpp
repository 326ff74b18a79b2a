/*
 * Keeps both balances in the settings store and reads them afresh on each call, so there is no
 * copy to fall out of step. Every change made here passes through one clamped write, and each
 * public operation that changes a balance flushes once, at its end.
 */
#include "shell/Common/Wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/storage/Settings.h"
#include "shell/Common/SettingKeys.h"

namespace mira::wallet {
namespace {

using engine::settings;

int balance(const char* key) { return std::max(settings().getInt(key), 0); }

// The sum is formed in 64 bits before it is clamped: INT_MAX + 1 stays at INT_MAX, and 5 - 8 stops
// at 0.
void change(const char* key, int amount) {
    settings().set(key, int(std::clamp<int64_t>(int64_t{balance(key)} + amount, 0, INT_MAX)));
}

}  // namespace

int coins() { return balance(keys::kCoins); }
int diamonds() { return balance(keys::kDiamonds); }
bool canAfford(Price price) { return coins() >= price.coins && diamonds() >= price.diamonds; }

void addCoins(int amount) {
    change(keys::kCoins, amount);
    settings().flush();
}

void addDiamonds(int amount) {
    change(keys::kDiamonds, amount);
    settings().flush();
}

bool buy(Price price, const std::function<void()>& deliver) {
    if (!canAfford(price)) return false;
    change(keys::kCoins, -price.coins);
    change(keys::kDiamonds, -price.diamonds);
    deliver();
    settings().flush();
    return true;
}

// The gain is added inside `deliver`, so it shares buy's single flush with the price.
bool exchange(int diamondsPaid, int coinsGained) {
    return buy({.diamonds = diamondsPaid}, [coinsGained] { change(keys::kCoins, coinsGained); });
}

}  // namespace mira::wallet
