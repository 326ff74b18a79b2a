/*
 * Plays the map as a finger would and checks what the player then sees, hears and has stored. The
 * fixture brings the player there with a chosen progress and purse, and the tests go on by tapping
 * pictures found by name. Waits for input and fixed pauses let popups and screen changes settle
 * before a press that is meant to count. Where progress has to last, a test restarts the game or
 * reads the settings from disk.
 */
#include "engine/core/Log.h"
#include "player/Menus.h"
#include "shell/Common/Globals.h"
#include "shell/Language.h"
#include "support/Playing.h"

namespace mira {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Map : public Playing {
protected:
    // The progress is stored before the map is entered. By default the purse holds no coins, too
    // few for any level, so that tapping an offer brings the question about coins.
    void arriveWith(int highestLevel, int coins = 0, int diamonds = 20) {
        menus::startWith(player, highestLevel, coins, diamonds);
        menus::goToMap(player);
    }
    // True leaves the player in the story, so a test that still needs the map calls this last or
    // expects false. The wait gives the story time to open.
    bool opens(int level) {
        player.tap(engine::formatText("level%d_current.png", level));
        player.wait(2.5);
        return player.screen() == "Story_view";
    }
    void backAndSettle() {
        player.waitForInput();
        player.back();
        player.wait(2.1);
    }
    /// The button lies outside the window, where only the driver's finger reaches.
    void openLanguages() {
        player.tap(Vec2{7160, 880});
        player.waitFor("PopUp_Box.png");
    }

    const std::string shortOfCoins = "Oh! You are out of coins. Want to exchange the diamonds with coins?";
    const std::string shortOfDiamonds = "You're not having enough diamonds.Want to buy more?";
};

TEST_F(Map, EachLevelSellsAtItsPriceAndNotForOneLess) {
    // Coins and diamonds for levels 2 to 6, in order. Level 1 is open from the start, so the first
    // price, 180 coins and no diamonds, is that of level 2.
    constexpr std::pair<int, int> kPrices[] = {{180, 0}, {500, 20}, {1000, 40}, {2000, 80}, {3000, 150}};
    arriveWith(1);
    int owned = 1;
    const auto expectRefusal = [&](int coins, int diamonds, const std::string& reason) {
        menus::startWith(player, owned, coins, diamonds);
        player.tap("popup1.png");
        EXPECT_TRUE(player.sees(JovMultiLanguageString(reason)));
        player.tap("Common_NO.png");
        player.waitForInput();
        EXPECT_EQ(std::tuple(player.setting("Level_Number"), player.coins(), player.diamonds()),
                  std::tuple(owned, coins, diamonds));
    };
    for (const auto& [coins, diamonds] : kPrices) {
        SCOPED_TRACE(owned + 1);
        player.snap("offer");
        EXPECT_TRUE(player.sees(std::to_string(coins)));
        EXPECT_EQ(player.findAll("LS_Lock.png").size(), size_t(6 - owned));
        EXPECT_FALSE(opens(owned + 1));
        if (player.sees("Common_NO.png")) player.tap("Common_NO.png");  // The offer may lie over the button.

        // One amount falls short at a time, so the reason to expect is clear: for level 3, 499
        // coins with 20 diamonds, then 500 with 19. Level 2 costs no diamonds and skips the second
        // case.
        expectRefusal(coins - 1, diamonds, shortOfCoins);
        if (diamonds > 0) expectRefusal(coins, diamonds - 1, shortOfDiamonds);
        menus::startWith(player, owned, coins, diamonds);
        menus::buyNextLevel(player);
        // A second Settings object reads the data folder below, so pending writes have to be
        // finished first.
        engine::settings().finishWriting();
        const engine::Settings onDisk(player.dataFolder());
        // The increment also moves the loop on to the next level.
        EXPECT_EQ(onDisk.getInt("Level_Number"), ++owned);
        EXPECT_EQ(onDisk.getInt("Coin_Count") + onDisk.getInt("Diamond_Score"), 0);
    }
    EXPECT_FALSE(player.sees("popup1.png") || player.sees("LS_Lock.png"));
    EXPECT_TRUE(opens(6));
}

TEST_F(Map, AFlurryOfTapsBuysOneLevelWhichSurvivesARestart) {
    arriveWith(1, 5000, 100);
    const Vec2 firstOffer = player.waitFor("popup1.png").centre();
    for (int i = 0; i < 3; ++i) player.tap(firstOffer);
    player.tap("popup1.png");
    player.tap("level1_current.png");
    player.wait(4);
    EXPECT_EQ(player.screen(), "LevelScreen");

    player.restart();
    menus::goToMap(player);
    // Buying level 2 leaves 5000 - 180 = 4820 coins and all 100 diamonds. A second purchase would
    // have taken 500 coins and 20 diamonds for level 3, which must still be on offer.
    EXPECT_TRUE(player.sees("4820") && player.sees("100") && player.sees("Level 3"));
    EXPECT_TRUE(opens(2));
}

TEST_F(Map, TheExchangeOpenedFromTheQuestionKeepsItsTapsFromTheMap) {
    arriveWith(2, 0, 200);
    player.tap("popup1.png");
    player.tap("Common_yes.png");
    player.wait(4.1);
    player.tap("level1_current.png");
    const Vec2 levelTwo = player.find("level2_current.png")->centre();
    // Level 2's button must lie under this offer, or the tap below would not show which of the two
    // takes it. The 1500 coins at the end are the exchange's answer.
    ASSERT_TRUE(player.find("get_More_Coins_05.png")->box.contains(levelTwo));
    player.tap(levelTwo);
    player.wait(3);
    EXPECT_EQ(player.screen(), "LevelScreen");
    EXPECT_EQ(player.coins(), 1500);
}

TEST_F(Map, DiamondsAreWonAtTheFairground) {
    arriveWith(2, 0, 0);
    player.tap("popup1.png");
    player.tap("Common_yes.png");
    player.waitForScreen("Minigame_levelScreen");
    player.tap("ViewClose.png");
    menus::awaitMap(player);
    menus::enterHub(player);
    player.tap("ViewClose.png");
    menus::awaitMap(player);
    menus::tapDiamondPlus(player);
    player.waitForScreen("Minigame_levelScreen");
    EXPECT_THAT(player.screens(), ElementsAre("Minigame_levelScreen"));
}

TEST_F(Map, BackClosesWhateverIsOpenAndOnlyThenLeaves) {
    player.driver().set("NumberOfPhotos", 1);
    arriveWith(1);
    // A step's name is the picture that shows its popup is open, and its action opens it. Without
    // coins the offer brings a question, and yes leads on to the exchange.
    const Walkthrough popups = {
        {"PopUp_Box.png", [this](Player&) { openLanguages(); }},
        {"Album_Frame.png", [](Player& p) { p.tap("Album_1.png"); }},
        {"get_More_Coins_popup.png", menus::openExchange},
        {"Common_Skip_panel.png", [](Player& p) { p.tap("popup1.png"); }},
        {"get_More_Coins_popup.png", [](Player& p) { p.tap("popup1.png"), p.tap("Common_yes.png"); }},
    };
    for (const Step& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.play(player);
        player.waitFor(popup.name);
        backAndSettle();
        EXPECT_FALSE(player.sees(popup.name));
        EXPECT_EQ(player.screen(), "LevelScreen");
    }
    backAndSettle();
    EXPECT_THAT(player.screens(), ElementsAre("MainScreen"));
}

TEST_F(Map, TakesTapsEvenIfALevelLeftItsPopupFlagsSet) {
    player.waitForScreen("MainScreen");
    // Set before the map is entered, since going there is what must clear ispopupopen_level.
    ispopupopen = ispopupopen_level = true;
    menus::goToMap(player);
    EXPECT_FALSE(ispopupopen_level);
    EXPECT_TRUE(opens(1));
}

TEST_F(Map, TheArrowPointsAtALevelUntilItHasBeenOpened) {
    arriveWith(2);
    EXPECT_NEAR(player.find("Ls_Arrow.png")->centre().x, player.find("level2_current.png")->centre().x, 10);
    menus::openStory(player, 2);
    player.restart();
    menus::goToMap(player);
    EXPECT_FALSE(player.sees("Ls_Arrow.png"));
}

// Whether or not a level is on offer beside it.
TEST_F(Map, TheAlbumButtonHasAPlaceOfItsOwn) {
    for (const int highestLevel : {1, 6}) {
        player.restart();
        player.driver().set("NumberOfPhotos", 1);
        arriveWith(highestLevel);
        const Rect album = player.waitFor("Album_1.png").box;
        EXPECT_GE(album.width, 80);
        EXPECT_GE(album.height, 80);
        for (const SeenNode& node : player.driver().nodes()) {
            // Its pictures, its caption and the number of photos on its badge.
            const bool isItsOwn = node.name.starts_with("Album") || node.name == "1";
            if (node.name == "LS_bg.png" || isItsOwn) continue;
            EXPECT_FALSE(album.intersects(node.box))
                << node.name << " with level " << highestLevel << " open";
        }
    }
}

TEST_F(Map, DamagedProgressStillGivesAMapToPlayOn) {
    // A level above 6 counts as 6; one below 1, or a value of another type, counts as 1.
    const std::pair<engine::Settings::Value, int> kStoredAndHighestOpen[] = {
        {99, 6}, {-1, 1}, {0, 1}, {std::string("three"), 1}, {2.5f, 1}};
    for (const auto& [stored, highest] : kStoredAndHighestOpen) {
        player.restart();
        menus::startWith(player, 1, -50, INT_MAX);
        player.driver().set("Level_Number", stored);
        menus::goToMap(player);
        EXPECT_TRUE(player.sees("0"));
        EXPECT_FALSE(player.sees("popup1.png"));
        // There is no level 7 to try. The closed level comes first, as opening the highest one
        // leaves the map.
        EXPECT_FALSE(highest < 6 && opens(highest + 1));
        EXPECT_TRUE(opens(highest));
    }
}

TEST_F(Map, AChosenLanguageIsStoredAndPutsWordsOnTheButtons) {
    arriveWith(1);
    openLanguages();
    player.snap("languages");
    // Falls on a level while the popup is open; the steps below still need the map.
    player.tap("level1_current.png");
    player.tap("PopUp_Close.png");
    EXPECT_FALSE(player.sees("PopUp_Box.png"));

    openLanguages();
    player.tap("Language_1.png");
    EXPECT_EQ(player.screen(), "MainScreen");
    EXPECT_EQ(player.setting("MyMultiLanguageID"), 19);
    EXPECT_THAT(player.hostCalls(), Contains(HostCall{"call_multilang", {"19"}}));

    menus::goToMap(player);
    player.tap("popup1.png");
    player.snap("worded buttons");
    EXPECT_TRUE(player.sees("Common_Blank_no.png") && player.sees("No"));
}

TEST_F(Map, EachStoryIsToldAndLeadsToItsLevel) {
    struct Story {
        const char* textKey;
        double seconds;
        const char* level;
    };
    // Listed by level, which the keys do not follow throughout: level 4 tells Story Five and level
    // 5 Story Four. The sound files are numbered by level.
    constexpr Story kStories[] = {{"Story One", 11.12, "Noseview"},    {"Story Two", 6.23, "phase2_Handview"},
                                  {"Story Three", 6.65, "Leg_view"},   {"Story Five", 12.77, "PimpleView"},
                                  {"Story Four", 6.99, "makeup_view"}, {"Story Six", 60, "DressUp"}};
    int level = 0;
    for (const Story& story : kStories) {
        SCOPED_TRACE(++level);
        player.restart();
        arriveWith(6);
        menus::openStory(player, level);  // The iris has taken the story's first second.
        player.snap("story");
        // For level 1 this is 9.92 seconds, which after the story's first second ends about 0.2
        // before the story does. It must still be showing then, with its level to follow shortly.
        player.wait(story.seconds - 1.2);
        EXPECT_TRUE(player.sees(JovMultiLanguageString(story.textKey)));
        EXPECT_EQ(player.timesHeard(engine::formatText("Story_sound_%d.mp3", level)), 1);
        EXPECT_EQ(player.screen(), "Story_view");
        if (level == 6) player.back();
        player.waitForScreen(story.level, 0.6);
    }
}

}  // namespace
}  // namespace mira
