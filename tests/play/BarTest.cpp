/*
 * Plays the diamond exchange and the ways out of a level by touch. Purchases are made through the
 * menus, then checked against the player's balances, the settings file on disk and the figures on
 * the screen. The other tests look at which screens and boards remain after the back key, a
 * refusal and a real departure.
 */
#include "player/Menus.h"
#include "shell/Common/Globals.h"
#include "support/Playing.h"

namespace mira {
namespace {

using testing::ElementsAre;
using Bar = Playing;

TEST_F(Bar, EachExchangeIsBookedOnceAtItsPriceAndRefusedForOneLess) {
    constexpr std::pair<int, int> kDiamondsAndCoins[] = {{20, 100}, {100, 600}, {200, 1500}};
    menus::goToMap(player);
    int offer = 0;
    for (const auto& [diamonds, coins] : kDiamondsAndCoins) {
        SCOPED_TRACE(++offer);
        // One diamond short, 19 for the first offer, so that the refusal tests the exact boundary
        // and both balances must stay as they were.
        menus::startWith(player, 1, 50, diamonds - 1);
        menus::openExchange(player);
        player.snap("offers");
        menus::tapOffer(player, offer);
        player.waitFor("Common_Diomonds.png");
        player.snap("refused");
        player.tap("Common_NO.png");
        EXPECT_FALSE(player.sees("PopUp_Bg.png"));
        EXPECT_EQ(std::pair(player.coins(), player.diamonds()), std::pair(50, diamonds - 1));

        menus::startWith(player, 1, 50, diamonds);
        menus::exchangeDiamonds(player, offer);
        // The settings are read back from the folder below, so pending writes have to be finished
        // first or the file could still hold the old balances.
        engine::settings().finishWriting();
        const engine::Settings onDisk(player.dataFolder());
        // The first offer turns 50 coins and 20 diamonds into 150 and 0. A second booking would
        // show here as 250.
        EXPECT_EQ(onDisk.getInt("Coin_Count"), 50 + coins);
        EXPECT_EQ(onDisk.getInt("Diamond_Score"), 0);
    }
}

TEST_F(Bar, ShowsTheNewBalancesAfterAnExchangeInsideALevel) {
    menus::startLevel(player, 1);
    menus::exchangeDiamonds(player, 1);
    EXPECT_TRUE(player.sees("100") && player.sees("0"));
}

TEST_F(Bar, TheHubLiesOverALevelUntilBackClosesIt) {
    menus::startLevel(player, 1);
    menus::tapDiamondPlus(player);
    player.waitFor("ViewClose.png");
    player.wait(2);
    player.snap("hub over the level");
    EXPECT_THAT(player.screens(), ElementsAre("Noseview"));
    player.back();
    player.wait(0.1);
    EXPECT_FALSE(player.sees("ViewClose.png") || player.sees("Common_yes.png"));
}

TEST_F(Bar, HomeAsksBeforeLeavingALevel) {
    menus::startLevel(player, 1);
    player.tap("Setting_menu.png");
    player.waitFor("Common_NO.png");
    player.snap("leave");
    player.tap("Common_NO.png");
    player.wait(4);
    EXPECT_FALSE(player.sees("Common_NO.png") || ispopupopen_level);
    EXPECT_EQ(player.screen(), "Noseview");

    menus::leaveLevel(player);
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));
    EXPECT_FALSE(player.sees("Setting_menu.png"));
}

}  // namespace
}  // namespace mira
