/*
 * Moves a player between the title, the map, the stories, the hub and the exchange by tapping
 * pictures that are found by file name. Helpers that change the screen also wait for the new one,
 * so the next helper can tap at once. startLevel() chains them: the saved progress first, then the
 * map, then the story and its skip.
 */
#include "player/Menus.h"

#include "engine/core/Log.h"
#include "shell/Common/SettingKeys.h"

namespace mira::menus {
namespace {

using engine::formatText;

/// The plus button that sits on the right end of one of the bar's counters.
void tapPlusOf(Player& player, const std::string& counter) {
    player.waitForInput();
    const Rect box = player.waitFor(counter).box;
    // The same plus picture may show more than once, so the one whose box overlaps the counter's
    // is taken.
    for (const SeenNode& plus : player.findAll("Common_coin_images_plus.png")) {
        if (plus.box.intersects(box)) return player.tap(plus.centre());
    }
    player.fail("found no plus button on " + counter);
}

}  // namespace

void startWith(Player& player, int highestLevel, int coins, int diamonds) {
    player.wait(0);  // The first launch writes its defaults, so it has to come first.
    player.driver().set(keys::kLevel, highestLevel);
    player.driver().set(keys::kCoins, coins);
    player.driver().set(keys::kDiamonds, diamonds);
}

void awaitMap(Player& player) {
    player.waitForScreen("LevelScreen");
    player.waitForInput();
}

void goToMap(Player& player) {
    player.tap("MS_play.png");
    awaitMap(player);
}

void buyNextLevel(Player& player) {
    player.tap("popup1.png");
    // It has to be seen first: a wait for its absence alone would succeed before the celebration
    // had begun.
    player.waitFor("LevelUp_1.png", 1);
    player.waitUntil("the celebration to end", [&] { return !player.sees("LevelUp_1.png"); });
}

void openStory(Player& player, int level) {
    player.tap(formatText("level%d_current.png", level));
    player.waitForScreen("Story_view");
}

void enterLevel(Player& player, int level) {
    openStory(player, level);
    player.tap("Common_skip.png");
    // The level's own screen name is not known here, so any screen but the story's will do, and
    // the next line then waits for the one found.
    player.waitUntil("the level", [&] { return player.screen() != "Story_view"; });
    player.waitForScreen(player.screen());
}

void enterHub(Player& player) {
    player.tap("LS_Level3.png");
    player.waitForScreen("Minigame_levelScreen");
}

void openExchange(Player& player) {
    tapPlusOf(player, "Common_coin_images_02.png");
    player.waitFor("get_More_Coins_popup.png");
}

// The pictures are numbered two ahead of the offers: offer 1 is get_More_Coins_03.png and offer 3
// is get_More_Coins_05.png.
void tapOffer(Player& player, int offer) { player.tap(formatText("get_More_Coins_%02d.png", offer + 2)); }

void exchangeDiamonds(Player& player, int offer) {
    openExchange(player);
    tapOffer(player, offer);
    player.waitUntil(
        "the exchange to close", [&] { return !player.sees("PopUp_Bg.png"); }, 1);
}

void tapDiamondPlus(Player& player) { tapPlusOf(player, "Common_coin_images_01.png"); }

void leaveLevel(Player& player) {
    player.tap("Setting_menu.png");
    player.tap("Common_yes.png");
    awaitMap(player);
}

void startLevel(Player& player, int level) {
    startWith(player, level);
    goToMap(player);
    enterLevel(player, level);
}

}  // namespace mira::menus
