// The hub and the five mini-games, played from the map and from inside a level.
#include <algorithm>

#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "player/NoseWalkthrough.h"
#include "shell/Common/SettingKeys.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace minigames;
using testing::ElementsAre;
using Screens = std::vector<std::string>;

constexpr const char* kHub = "Minigame_levelScreen";
constexpr const char* kOk = "Game_Over_ok.png";
constexpr const char* kExit = "Restart_EXIT.png";
constexpr const char* kRestart = "Restart_RESTART.png";
constexpr const char* kPause = "setting_Pause.png";
constexpr const char* kClose = "ViewClose.png";
constexpr const char* kFrog = "Jumping_Frog.png";
// Leaving a round early must neither pay nor cost anything, so takeEveryWayOut expects the purse
// to stand here at its end.
constexpr int kStartingDiamonds = 20;

struct GameCase {
    const char* screen;
    Walkthrough (*walkthrough)();
};

// The tilt frog has no entry, as it has no tile of its own: over a level, JumpingGame takes the
// place of MiniGame1.
constexpr GameCase kTiledGames[] = {{"Memory_Playarea", cardsWalkthrough},
                                    {"FlappyFruit_Level3", planeWalkthrough},
                                    {"MiniGame1", leafFrogWalkthrough},
                                    {"Fruit_Crush_Game", fruitWalkthrough}};

// Entered from the map, the hub is a screen of its own; entered from a level, it lies over that
// level's screen and is no entry in the player's screens. Once a game is left, tests therefore
// expect kHub in the first case and Noseview in the second.
class MiniGames : public Playing {
protected:
    void enterFromMap() {
        menus::goToMap(player);
        menus::enterHub(player);
    }

    void enterFromLevel() {
        menus::startLevel(player, 1);
        menus::tapDiamondPlus(player);
        player.snap("hub over a level");
    }

    /// The numbers on the game-over board, from the top: score, best score and diamonds.
    std::vector<int> result() {
        player.waitFor(kOk, 60);
        std::vector<int> numbers;
        bool isOnBoard = false;
        for (const SeenNode& node : player.driver().nodes()) {
            // Once the panel has been met the flag stays set, so texts listed before it, which do
            // not belong to the board, are left out. Every text after it must be a number, or
            // std::stoi throws.
            isOnBoard |= node.name == "Game_Over_panel.png";
            if (isOnBoard && node.kind == SeenNode::Kind::Text) numbers.push_back(std::stoi(node.name));
        }
        return numbers;
    }

    /// Plays a round, checks what it stores and pays however often OK is pressed, and returns its score.
    int playAndCheck(const Walkthrough& walkthrough, int game) {
        const int diamonds = player.diamonds();
        const int oldBest = player.setting(keys::highScore(game));
        player.play(walkthrough, kTakeDiamonds);
        const int score = result().at(0);
        const int best = std::max(score, oldBest);
        // The board is read again after ten seconds and must not have changed. A score of 190 over
        // an old best of 150 gives 190, 190 and 190 / 20 = 9 diamonds, the remainder being
        // dropped.
        player.wait(10);
        EXPECT_THAT(result(), ElementsAre(score, best, score / 20));
        EXPECT_THAT(player.looping(), ElementsAre("level music.mp3"));

        // The place is kept because the button may be gone after the first tap. However many taps
        // land there, the diamonds are paid once and a single screen is left.
        const Vec2 ok = player.waitFor(kOk).centre();
        for (int i = 0; i < 3; ++i) player.tap(ok);
        player.wait(1);
        EXPECT_TRUE(isHubShowing(player));
        EXPECT_TRUE(player.sees(std::to_string(diamonds + score / 20)));
        EXPECT_EQ(player.diamonds(), diamonds + score / 20);
        EXPECT_EQ(player.setting(keys::highScore(game)), best);
        EXPECT_EQ(player.screens().size(), 1u);
        player.snap("back on the hub");
        return score;
    }

    void expectScreens(const Screens& screens) {
        // The pause lets a screen change finish. The whole list has to match in order, and a loop
        // left running by a game would fail the music check.
        player.wait(1.2);
        EXPECT_EQ(player.screens(), screens);
        EXPECT_THAT(player.looping(), ElementsAre("level music.mp3"));
    }

    void pauseWithBackKey() {
        // Input has to be on for the key to count, and on again afterwards, so that the caller's
        // next press is not lost.
        player.wait(1.6);
        player.waitForInput();
        player.back();
        player.waitFor(kExit);
        player.waitForInput();
    }

    /// Pause, restart, exit and the back key, in every game that has a tile.
    void takeEveryWayOut(const Screens& underGame, const Screens& atHub) {
        for (const auto& [screen, walkthrough] : kTiledGames) {
            SCOPED_TRACE(screen);
            player.play(walkthrough(), kPlay);
            player.tap(player.find(kPause)->centre());
            player.waitFor(kRestart);
            player.snap("paused");
            player.tap(kRestart);
            // From the map the restarted game stands alone, as Memory_Playarea does; from a level
            // it comes second, after Noseview.
            Screens restarted = underGame;
            const bool leadsToTilting = !underGame.empty() && screen == std::string("MiniGame1");
            restarted.push_back(leadsToTilting ? "JumpingGame" : screen);
            expectScreens(restarted);
            EXPECT_TRUE(player.sees("blackpart.png"));

            // In the other games the first back press pauses and the second leaves from the pause.
            // JumpingGame is left from its help card with a single press.
            if (!leadsToTilting) pauseWithBackKey();
            player.back();
            expectScreens(atHub);

            player.play(walkthrough(), kPlay);
            player.back();
            player.tap(kExit);
            expectScreens(atHub);
            EXPECT_TRUE(isHubShowing(player));
        }
        EXPECT_EQ(player.diamonds(), kStartingDiamonds);
    }

    void awaitClock(const std::string& reading) {
        player.waitUntil(
            reading, [&] { return player.sees(reading); }, 60);
    }
};

// Whole rounds

TEST_F(MiniGames, CardsCarryTheScoreOverBoardsOfEverySize) {
    enterFromMap();
    // Five boards with 29 pairs in all. At five points a pair that is 145 at best; three misses
    // would make it 142, and the tolerance of 1 leaves room for one miss that cost nothing.
    constexpr int kPairs = 2 + 3 + 6 + 8 + 10;
    const int score = playAndCheck(cardsWalkthrough(), 1);
    EXPECT_EQ(player.timesHeard("match sparkle.mp3"), kPairs);
    // A miss costs a point, except before the first pair.
    EXPECT_NEAR(score, 5 * kPairs - player.timesHeard("wrong tap.mp3"), 1);
}

TEST_F(MiniGames, ThePlaneLastsTheRoundAtTwoTapsASecond) {
    enterFromMap();
    const int score = playAndCheck(planeWalkthrough(), 2);
    EXPECT_EQ(player.timesHeard("Level Failed.mp3"), 0);
    EXPECT_EQ(score, 5 * player.timesHeard("Point.mp3"));
    EXPECT_NEAR(score, 190, 10);
}

TEST_F(MiniGames, TheLeafFrogReachesTheFarBank) {
    enterFromMap();
    int score = 0;
    // A round can end early, so up to ten are played, until 66 landings at 5 points each make 330.
    for (int attempt = 0; attempt < 10 && score < 66 * 5; ++attempt) {
        // The counts below are about the last attempt, so a fall heard in an earlier one must not
        // remain.
        player.forget();
        score = playAndCheck(leafFrogWalkthrough(), 3);
    }
    EXPECT_EQ(score, 66 * 5);
    EXPECT_EQ(player.timesHeard("Fall in Water.mp3"), 0);
    EXPECT_EQ(player.timesHeard("Timer.mp3"), 0) << "the round went on at the far bank";
}

TEST_F(MiniGames, FruitIsCutAllRoundLong) {
    enterFromMap();
    EXPECT_GT(playAndCheck(fruitWalkthrough(), 4), 200);
    EXPECT_LE(player.timesHeard("Be careful with the bomb.mp3"), 1);
}

TEST_F(MiniGames, TheTiltFrogCrossesTheIceAndStopsWithTheClock) {
    // JumpingGame is reached through a level. Its 36 jumps give 180 points and so 9 diamonds.
    enterFromLevel();
    const int score = playAndCheck(tiltFrogWalkthrough(), 3);
    EXPECT_EQ(score, 36 * 5);
    EXPECT_EQ(player.timesHeard("jump.mp3"), 36);
}

// Ways in and out

TEST_F(MiniGames, FromTheMapEveryWayOutEndsOnTheRightScreen) {
    enterFromMap();
    takeEveryWayOut({}, {kHub});
    player.tap(kClose);
    expectScreens({"LevelScreen"});
    menus::enterHub(player);
    player.wait(1);
    player.back();
    expectScreens({"LevelScreen"});
}

TEST_F(MiniGames, FromALevelEveryWayOutLeavesTheLevelToBeFinished) {
    enterFromLevel();
    takeEveryWayOut({"Noseview"}, {"Noseview"});
    player.tap(kClose);
    player.wait(0.5);
    EXPECT_FALSE(isHubShowing(player));
    EXPECT_FALSE(player.sees("Common_yes.png")) << "the home button under the close button took the tap too";
    // Playing the level to its end shows that the hub has left it playable.
    player.play(noseWalkthrough());
    expectScreens({"LevelScreen"});
}

TEST_F(MiniGames, AHubReachedThroughALevelsExchangeLeadsBackToTheLevel) {
    menus::startWith(player, 1);
    menus::goToMap(player);
    menus::enterLevel(player, 1);
    // Stops at this step, partway through the level, when her glasses should be off already. The
    // assertion below makes sure of that, as the later checks would mean nothing otherwise.
    player.play(noseWalkthrough(), "ice bag");
    const auto wearsGlasses = [&] {
        const std::vector<std::string> slots = player.find("Girl.json")->slots;
        return std::ranges::find(slots, "Googles") != slots.end();
    };
    ASSERT_FALSE(wearsGlasses());
    for (const bool usesBackKey : {false, true}) {
        SCOPED_TRACE(usesBackKey ? "the back key" : "the close button");
        menus::openExchange(player);
        menus::tapOffer(player, 3);
        player.tap("Common_yes.png");
        player.waitFor(kClose);
        player.wait(1.1);
        expectScreens({"Noseview"});
        EXPECT_FALSE(player.sees("Common_yes.png")) << "the question is gone with its popup";
        if (usesBackKey) {
            player.back();
        } else {
            player.tap(kClose);
        }
        player.waitUntil("the hub to close", [&] { return !player.sees(kClose); });
        player.waitForInput();
        expectScreens({"Noseview"});
        EXPECT_FALSE(wearsGlasses()) << "the glasses she had taken off stay off";
    }
}

TEST_F(MiniGames, TheLowerEdgeOfEveryTilesPlayButtonOpensItsGame) {
    enterFromMap();
    const std::pair<const char*, const char*> kTiles[] = {
        {"Mini_Game_memory_image_1.png", "Memory_Playarea"},
        {"Mini_Game_flying_bg.png", "FlappyFruit_Level3"},
        {"Mini_Game_frog_bg.png", "MiniGame1"},
        {"Mini_Game_ninja_fruit_table.png", "Fruit_Crush_Game"}};
    for (const auto& [art, game] : kTiles) {
        SCOPED_TRACE(game);
        player.waitForInput();
        // The tile whose picture holds the art, and in it the lowest pixel of the green play button.
        const Vec2 artAt = player.waitFor(art).centre();
        const std::vector<SeenNode> nodes = player.driver().nodes();
        // The hub's own background fits the name pattern too and could contain the point, so it is
        // ruled out by its full name.
        const auto tile = std::ranges::find_if(nodes, [&](const SeenNode& node) {
            return node.name.ends_with("_bg.png") && node.name.starts_with("Mini_Game_") &&
                   node.name != "Mini_Game_Level_Screen_bg.png" && node.box.contains(artAt);
        });
        ASSERT_NE(tile, nodes.end());
        const engine::Image frame = player.driver().picture();
        std::optional<Vec2> lowest;
        // Rows are searched from the tile's lower edge up to its middle, each from the middle to
        // the right, so the first match is the lowest pixel in that half.
        for (float y = tile->box.bottom(); y < tile->box.centre().y && !lowest; ++y) {
            for (float x = tile->box.centre().x; x < tile->box.right(); ++x) {
                // Places are in a space of 768 by 1024 counted from the bottom, pictures in pixels
                // counted from the top: in a frame of just that size, y = 0 reads row 1023.
                const engine::Color pixel = frame.at(int(x * float(frame.width) / 768),
                                                     frame.height - 1 - int(y * float(frame.height) / 1024));
                // The button's green or its dark green rim, and not the paler green of the grass.
                if (pixel.r < 120 && pixel.g > 120 && pixel.b < 110 && pixel.g - pixel.r > 60) {
                    lowest = Vec2{x, y};
                    break;
                }
            }
        }
        ASSERT_TRUE(lowest);
        player.tap(*lowest + Vec2{0, 1});
        player.waitForScreen(game);
        player.wait(1.5);
        player.back();
        player.tap(kExit);
        player.waitForScreen(kHub);
    }
}

TEST_F(MiniGames, PauseLeavesTheNarratorToFinishAndThePlanesPointsScrollAway) {
    enterFromMap();
    player.play(planeWalkthrough(), kReadHelp);
    player.waitUntil("the help card to go", [&] {
        // The condition taps as well as looks, so the card goes as soon as it accepts a tap.
        player.tap(Vec2{384, 220});
        return !player.sees("blackpart.png");
    });
    // Paused as soon as it can be, while the narrator has a line to go.
    player.waitForInput();
    player.tap(player.find(kPause)->centre());
    player.wait(3);
    EXPECT_EQ(player.timesHeard("Saw your cooking skills.mp3"), 1);
    player.tap(kExit);
    player.waitForScreen(kHub);

    player.play(planeWalkthrough(), kPlay);
    player.waitUntil("a point", [&] {
        player.tap(Vec2{600, 400});
        player.wait(0.45);
        return player.sees("+5");
    });
    const float x = player.find("+5")->centre().x;
    player.wait(0.2);
    EXPECT_LT(player.find("+5")->centre().x, x - 10) << "the points stay where they were won";
}

TEST_F(MiniGames, ASecondTileTappedAtTheLastMomentChangesNothing) {
    enterFromLevel();
    // Noted first, because by the second tap the hub may be on its way out and the tile no longer
    // to be found.
    const Vec2 frogTile = player.waitFor("Mini_Game_frog_bg.png").centre();
    player.tap("Mini_Game_flying_bg.png");
    player.wait(1.85);
    player.tap(frogTile);
    expectScreens({"Noseview", "FlappyFruit_Level3"});
    EXPECT_TRUE(player.isInputOn());
}

// Cards

TEST_F(MiniGames, ClearedBoardsAndPaidPointsDoNotComeBack) {
    enterFromLevel();
    player.play(cardsWalkthrough(), kPlay);
    // Two boards hold 2 + 3 pairs, so up to 25 points have been won when the round is restarted.
    // The new round must begin at 0 all the same.
    clearBoard(player);
    clearBoard(player);
    player.wait(3);
    player.tap(kPause);
    player.tap(kRestart);
    expectScreens({"Noseview", "Memory_Playarea"});
    EXPECT_TRUE(player.sees("0"));
    pauseWithBackKey();
    player.tap(kExit);
    expectScreens({"Noseview"});

    player.play(cardsWalkthrough(), kPlay);
    clearBoard(player);
    EXPECT_GT(result().at(0), 0);
    player.tap(kOk);
    expectScreens({"Noseview"});
    // Nothing is played in this round, so any points on its board would be left over from the
    // round already paid.
    player.play(cardsWalkthrough(), kPlay);
    EXPECT_EQ(result().at(0), 0);
}

TEST_F(MiniGames, ALastPairFinishedAfterTheTimeOutStartsNoBoard) {
    enterFromMap();
    player.play(cardsWalkthrough(), kPlay);
    player.wait(1);
    // Of four cards, one of the other three is the first one's partner.
    for (size_t other = 1; cardsFaceDown(player).size() == 4; ++other) {
        // Read anew on each pass, since a found pair changes what lies face down. The first card
        // is tried with the second, third and fourth until four cards no longer remain.
        const std::vector<Vec2> cards = cardsFaceDown(player);
        for (Vec2 card : {cards[0], cards.at(other)}) {
            player.tap(card);
            player.wait(1);
        }
    }
    const std::vector<Vec2> lastPair = cardsFaceDown(player);
    // One card of the last pair is turned early and the other about when the clock runs out, so
    // that the pair is completed at the very end of the round.
    player.tap(lastPair.at(0));
    awaitClock("00:01");
    player.wait(0.7);
    player.tap(lastPair.at(1));
    player.wait(5);
    // Only the first pair counts: five points, which are the best score too, and 5 / 20 = 0
    // diamonds. Misses before it were free.
    EXPECT_THAT(result(), ElementsAre(5, 5, 0));
    EXPECT_TRUE(player.isInputOn());
}

// Plane

TEST_F(MiniGames, ThePlaneCrashesOnTheGroundAndOnAWall) {
    enterFromMap();
    player.play(planeWalkthrough(), kPlay);
    EXPECT_THAT(result(), ElementsAre(0, 0, 0));
    player.tap(kOk);

    // Hasty taps clear the standing wall, and lift the plane into the hanging one.
    player.play(planeWalkthrough(), kPlay);
    while (!isRoundOver(player)) {
        player.tap(Vec2{600, 400});
        player.wait(player.find("Flappy_Bird_1.png")->centre().y < 820 ? 0.2 : 0.35);
    }
    EXPECT_LT(result().at(0), 50);
    EXPECT_EQ(player.timesHeard("Level Failed.mp3"), 2);
    EXPECT_THAT(player.looping(), ElementsAre("level music.mp3"));
}

// As the plane picks up speed the sky drifts to the right for a moment.
TEST_F(MiniGames, ThePlanesSkyFillsTheWindowAndItsMoonHangsStillFromTheStart) {
    constexpr const char* kMoon = "Flappy_Moon.png";
    constexpr int kDarkest = 40;
    enterFromMap();
    player.play(planeWalkthrough(), kReadHelp);
    // Taken while the help card is still up, as the place the moon has to keep once play begins.
    const Rect moon = player.waitFor(kMoon).box;
    player.waitUntil("the help card to go", [&] {
        player.tap(Vec2{384, 220});
        return !player.sees("blackpart.png");
    });
    // Through the count-down and the first second of play, every other step.
    for (int frame = 0; frame < 140; ++frame) {
        const engine::Image picture = player.driver().picture();
        // Three heights along the left edge, where a sky drifting to the right would leave a gap.
        // The brightest channel decides, so a strong colour of any hue passes.
        for (const int y : {200, 480, 760}) {
            const engine::Color edge = picture.at(0, y);
            ASSERT_GT(int(std::max({edge.r, edge.g, edge.b})), kDarkest)
                << "the left edge at " << frame / 30.f << " s";
        }
        const std::optional<SeenNode> moonNow = player.find(kMoon);
        ASSERT_TRUE(moonNow) << frame / 30.f << " s";
        ASSERT_NEAR(moonNow->box.x, moon.x, 1) << frame / 30.f << " s";
        player.wait(1 / 30.0);
    }
    EXPECT_TRUE(player.sees("Flappy_Bird_1.png"));
}

// Frogs

TEST_F(MiniGames, AfterATimeBonusTheHiddenClockEndsTheRound) {
    enterFromMap();
    double firstJump = 0;
    // Not every round brings a clock within reach, so rounds are played until one is caught, 20 at
    // most.
    for (int attempt = 0; attempt < 20 && player.timesHeard("Time Increase.mp3") == 0; ++attempt) {
        if (isRoundOver(player)) player.tap(kOk);
        player.play(leafFrogWalkthrough(), kPlay);
        firstJump = player.driver().time();
        while (!isRoundOver(player) && player.timesHeard("Time Increase.mp3") == 0) {
            const std::vector<SeenNode> clocks = player.findAll("MiniGame2_timerclock.png");
            const auto next = std::ranges::find_if(clocks, [](const SeenNode& clock) {
                return clock.box.contains({clock.centre().x, 760});
            });
            if (next == clocks.end()) {
                hopOn(player);
            } else {
                player.snap("bonus leaf");
                player.tap(next->centre());
            }
            player.driver().step();
        }
    }
    player.waitUntil(
        "the end", [&] { return isRoundOver(player); }, 60);
    // The bonus lengthens the clock on show but not the round, which ends 45 seconds after its
    // start with 00:03 still showing.
    EXPECT_NEAR(player.driver().time() - firstJump, 45, 0.2);
    EXPECT_EQ(player.timesHeard("Timer.mp3"), 6);
    EXPECT_TRUE(player.sees("00:03"));
}

TEST_F(MiniGames, AFrogOnAShrinkingLeafFallsToWhereTheFingerLastWas) {
    constexpr float kFullLeafWidth = 197;
    constexpr Rect kNextRow{0, 400, 768, 400};
    enterFromMap();
    player.play(leafFrogWalkthrough(), kPlay);
    const auto shrinkingLeafAhead = [&]() -> std::optional<Vec2> {
        const float frogTop = player.find(kFrog)->box.top();
        for (const char* green : {"MiniGame3_Block.png", "MiniGame3_Block2.png"}) {
            for (const SeenNode& leaf : player.findAll(green)) {
                const bool isAhead = kNextRow.contains(leaf.centre()) && leaf.centre().y > frogTop;
                // A width above 0 and below 177 counts as shrinking; the margin of 20 keeps out
                // leaves that are nearly full.
                if (isAhead && leaf.box.width > 0 && leaf.box.width < kFullLeafWidth - 20)
                    return leaf.centre();
            }
        }
        return std::nullopt;
    };
    std::optional<Vec2> leaf;
    player.waitUntil("a shrinking leaf ahead", [&] {
        if ((leaf = shrinkingLeafAhead())) return true;
        hopOn(player);
        return false;
    });
    player.waitUntil("the leaf to grow again", [&] { return !shrinkingLeafAhead(); });
    player.wait(0.2);
    const float frogWidth = player.find(kFrog)->box.width;

    // The finger jumps the frog onto the leaf and slides off to a side, where it is let go.
    player.press(*leaf);
    player.wait(0.4);
    // The side away from the leaf, so that the finger ends far from the frog: for a leaf at 200 it
    // is 650, which is 450 off.
    const Vec2 lastTouch{leaf->x < 384 ? 650.f : 110.f, 650};
    player.slideTo(lastTouch);
    player.release();
    const float standing = player.find(kFrog)->centre().x;
    // The fall shows as the frog's picture getting narrower. Shortly after, it must be more than
    // 100 nearer to the last touch: from 450 off to less than 350.
    player.waitUntil(
        "the fall", [&] { return player.find(kFrog)->box.width < frogWidth - 1; }, 6);
    player.wait(0.12);
    player.snap("falling from a shrinking leaf");
    EXPECT_LT(std::abs(player.find(kFrog)->centre().x - lastTouch.x), std::abs(standing - lastTouch.x) - 100)
        << "the frog leaps towards where the finger was let go";
}

// Which leaves shrink is down to chance, so this plays round after round to the far bank, and waits there.
TEST_F(MiniGames, AtTheOpenFarBankTheFrogFallsOnlyWhenItsOwnLeafShrinks) {
    constexpr Rect kNextRow{0, 400, 768, 400};
    constexpr int kRoundsAtTheBank = 12;
    constexpr float kFullLeafWidth = 197;
    const auto farBankAhead = [&] {
        const std::optional<SeenNode> bank = player.find("MiniGame3_BlockUp.png");
        return bank && kNextRow.contains(bank->centre()) ? bank : std::nullopt;
    };
    // Green, withered or with a clock.
    const auto leaves = [&] {
        std::vector<SeenNode> nodes = player.driver().nodes();
        std::erase_if(nodes, [](const SeenNode& node) { return !node.name.starts_with("MiniGame3_Block"); });
        return nodes;
    };
    const auto isFullLeafAt = [&](Vec2 place) {
        return std::ranges::any_of(leaves(), [&](const SeenNode& leaf) {
            return distance(leaf.centre(), place) < 1 && leaf.box.width >= kFullLeafWidth;
        });
    };
    const Walkthrough round = leafFrogWalkthrough();
    // The tail of the walkthrough from the result board on. It takes the player from a finished
    // round back to the hub before the next play.
    const Walkthrough toTheHub{std::ranges::find(round, std::string(kSeeResult), &Step::name), round.end()};

    enterFromMap();
    int roundsAtTheBank = 0;
    for (int attempt = 0; attempt < 3 * kRoundsAtTheBank && roundsAtTheBank < kRoundsAtTheBank; ++attempt) {
        if (attempt > 0) player.play(toTheHub);
        player.play(round, kPlay);
        // Sounds add up over the rounds, so a new fall is a count above this one.
        const int falls = player.timesHeard("Fall in Water.mp3");
        player.waitUntil("the far bank or a fall", [&] {
            if (farBankAhead() || isRoundOver(player)) return true;
            hopOn(player);
            return false;
        });
        // Only a frog that is still dry with the bank in view counts. Otherwise the round is left
        // to end and another attempt is made.
        if (!farBankAhead() || player.timesHeard("Fall in Water.mp3") > falls) {
            player.waitUntil("the end", [&] { return isRoundOver(player); });
            continue;
        }
        ++roundsAtTheBank;
        SCOPED_TRACE("round " + std::to_string(attempt));

        // A leaf that shrinks does so within five seconds; the frog's leaf is the one whose middle is
        // nearest.
        const SeenNode frog = *player.find(kFrog);
        const Vec2 ownLeaf = std::ranges::min(leaves(), {}, [&](const SeenNode& leaf) {
                                 return distance(leaf.centre(), frog.centre());
                             }).centre();
        bool hasOwnLeafShrunk = false;
        // Six seconds at 60 steps a second, one more than a shrinking leaf may take to begin.
        for (int step = 0; step < 6 * 60 && player.timesHeard("Fall in Water.mp3") == falls; ++step) {
            // The leaf is looked at before each step, and shrinking once seen stays noted even if
            // the leaf grows again.
            hasOwnLeafShrunk |= !isFullLeafAt(ownLeaf);
            player.driver().step();
        }
        const bool hasFallen = player.timesHeard("Fall in Water.mp3") > falls;
        EXPECT_EQ(hasFallen, hasOwnLeafShrunk);
        if (hasFallen != hasOwnLeafShrunk) player.snap("frog at the far bank");
        if (!hasFallen) {
            EXPECT_EQ(player.find(kFrog)->box, frog.box) << "the frog sits still on its leaf";
            player.tap(farBankAhead()->centre());
            EXPECT_EQ(result().at(0), 66 * 5);
        }
        player.waitUntil("the end", [&] { return isRoundOver(player); });
    }
    // Without this the test could pass having checked little, if the frog had seldom got as far as
    // the bank.
    EXPECT_EQ(roundsAtTheBank, kRoundsAtTheBank);
}

TEST_F(MiniGames, InputIsOnWhenTheClockEndsARoundDuringAFall) {
    enterFromMap();
    player.play(leafFrogWalkthrough(), kPlay);
    awaitClock("00:01");
    // Sends the frog into the water with about a second left, so that the clock runs out while the
    // fall has input turned off.
    player.tap(Vec2{60, 600});
    EXPECT_FALSE(player.isInputOn());
    player.wait(5);
    EXPECT_EQ(player.timesHeard("Fall in Water.mp3"), 1);
    EXPECT_EQ(player.findAll(kOk).size(), 1u);
    player.tap(kOk);
    expectScreens({kHub});
}

TEST_F(MiniGames, TheTiltFrogsCloseButtonPausesItForARestartOrTheWayOut) {
    enterFromLevel();
    player.play(tiltFrogWalkthrough(), kPlay);
    // Restart comes first because exit ends the game. Comparing pointers is enough below, as the
    // list holds the very constants.
    for (const char* button : {kRestart, kExit}) {
        SCOPED_TRACE(button);
        player.tap(kClose);
        player.waitFor(kRestart);
        player.snap("paused");
        player.tap(button);
        if (button == kExit) break;
        expectScreens({"Noseview", "JumpingGame"});
        // Puts away the help card that the restart brings back; the waits after it let play begin
        // before the close button is tapped again.
        player.tap(Vec2{384, 220});
        player.wait(4);
        player.waitForInput();
    }
    expectScreens({"Noseview"});
    EXPECT_TRUE(isHubShowing(player));
}

TEST_F(MiniGames, TheTiltFrogFallsBesideTheIceAndIsPaidForItsLandings) {
    enterFromLevel();
    player.play(tiltFrogWalkthrough(), kPlay);
    player.waitUntil("four landings", [&] { return player.sees("Score : 20"); });
    const float x = player.find(kFrog)->centre().x;
    // A sideways tilt of 0.2 together with a backward one must not move the frog. The smaller
    // 0.15, without the backward part, then carries it off the ice.
    for (int i = 0; i < 20; ++i) player.driver().tilt({0.2f, -0.1f, -1});
    EXPECT_NEAR(player.find(kFrog)->centre().x, x, 1) << "tipped backwards, the device steers nothing";
    for (int i = 0; i < 20; ++i) player.driver().tilt({0.15f, 0, -1});
    player.waitUntil("the splash", [&] { return player.sees("jumpingpig_water_4.png"); });
    player.snap("splash");
    player.wait(60);
    EXPECT_THAT(result(), ElementsAre(20, 20, 1));
    EXPECT_EQ(player.diamonds(), kStartingDiamonds + 1);
}

// Fruit

TEST_F(MiniGames, BombsCannotTakeMoreDiamondsThanThereAre) {
    menus::startWith(player, 1, 0, 0);
    enterFromMap();
    player.play(fruitWalkthrough(), kPlay);
    while (!isRoundOver(player)) {
        const std::optional<SeenNode> bomb = player.find("p3_MainFruit13.png");
        // Looks into bomb, so it may run only when there is one; the condition below tests that
        // first.
        const auto isFruitNear = [&](const SeenNode& node) {
            return node.name.starts_with("p3_MainFruit") && node.name != bomb->name &&
                   distance(node.centre(), bomb->centre()) < 130;
        };
        // Taps a bomb only above a height of 300 and with no fruit within 130, so that the tap
        // does not win points as well.
        if (bomb && bomb->centre().y > 300 && std::ranges::none_of(player.driver().nodes(), isFruitNear)) {
            player.tap(bomb->centre());
        }
        player.driver().step();
    }
    const int score = result().at(0);
    // At -20 one diamond would be due, but the purse is empty: nothing is taken, and the best
    // score stays at 0.
    EXPECT_LE(score, -20);
    EXPECT_THAT(result(), ElementsAre(score, 0, 0)) << "the board shows the diamonds really taken";
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_EQ(player.setting(keys::highScore(4)), 0);
}

TEST_F(MiniGames, AFingerHeldStillCutsFruitAndThenItsHalvesButNothingAfterTheEnd) {
    enterFromMap();
    player.play(fruitWalkthrough(), kPlay);
    // Held from here to the end of the test, without being moved or released.
    player.press({384, 650});
    bool hasSeenPiece = false;
    while (!isRoundOver(player)) {
        for (const SeenNode& node : player.driver().nodes()) {
            hasSeenPiece |= node.name.ends_with("_L2.png") || node.name.ends_with("_R2.png");
        }
        player.wait(0.1);
    }
    EXPECT_TRUE(hasSeenPiece);
    // The cuts made during the round are forgotten, so one heard from now on would come from the
    // finger still held down.
    player.forget();
    player.wait(4);
    EXPECT_EQ(player.timesHeard("fruit cut.mp3"), 0);
}

}  // namespace
}  // namespace mira
