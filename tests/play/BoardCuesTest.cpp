// Every board, question and card that waits for a button says which, as the levels do for their tools: once
// the child has been still for a few seconds that button pulses. A board that has closed cues nothing, and
// opens again with its buttons as they were drawn.
#include "levels/treatment/Board.h"
#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "player/Treatment.h"
#include "shell/Reminder.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace treatment;

constexpr const char* kOk = "common_OK.png";
constexpr const char* kNoticeIcon = "common_Notice_popup_Front.png";
constexpr const char* kTiltLine = "Tilt the phone to help the frog land on the ice.mp3";

struct Wait {
    const char* what;
    /// From a new player's launch until the thing waits, and takes taps.
    void (*reach)(Player&);
    const char* button;
    /// Of stillness from then on, before the button has to pulse.
    double within = Reminder::kCueSeconds + 0.5;
};

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.what; }

void openRewardBoard(Player& player) {
    menus::startLevel(player, 1);
    skipStage(player);
    awaitReward(player);
}

/// The panel of the tools board, which has one picture for each number of rows.
std::optional<SeenNode> noticePanel(Player& player) {
    for (const char* panel :
         {"common_Notice_popup.png", "common_Notice_popup_two_rows.png", "common_Notice_popup_one_row.png"}) {
        if (std::optional<SeenNode> seen = player.find(panel)) return seen;
    }
    return std::nullopt;
}

bool isNoticeBoardOpen(Player& player) { return noticePanel(player).has_value(); }

void openNoticeBoard(Player& player) {
    player.tap(kNoticeIcon);
    player.waitUntil("the tools board", [&] { return isNoticeBoardOpen(player); });
    player.wait(Board::kBounceSeconds);
    player.waitForInput();
}

/// A round of a game from the map's hub, until the step named.
void playInHub(Player& player, const Walkthrough& round, const std::string& until) {
    menus::goToMap(player);
    menus::enterHub(player);
    player.play(round, until);
}

void openHelpCard(Player& player) {
    playInHub(player, cardsWalkthrough(), minigames::kReadHelp);
    player.waitForInput();
}

void openTiltFrogsCard(Player& player) {
    menus::startLevel(player, 1);
    menus::tapDiamondPlus(player);
    player.play(tiltFrogWalkthrough(), minigames::kReadHelp);
    player.waitForInput();
}

// A plane that nobody flies soon falls.
void endRound(Player& player) {
    playInHub(player, planeWalkthrough(), minigames::kPlay);
    player.waitFor("Game_Over_ok.png", 30);
    player.waitForInput();
}

void pauseRound(Player& player) {
    playInHub(player, cardsWalkthrough(), minigames::kPlay);
    player.back();
    player.waitFor("Restart_RESTART.png");
    player.waitForInput();
}

constexpr char kSkip[] = "Common_skip.png";
constexpr char kHome[] = "Setting_menu.png";
constexpr char kOffer[] = "popup1.png";

/// In the level, or on the map for level 0.
template <int level, const char* button>
void pressIn(Player& player) {
    level ? menus::startLevel(player, level) : menus::goToMap(player);
    player.tap(button);
    player.waitForInput();
}

const Wait kWaits[] = {
    {"the reward board", openRewardBoard, kOk},
    {"the tools board", [](Player& player) { menus::startLevel(player, 2), openNoticeBoard(player); },
     "PopUp_Close.png"},
    {"the skip question", pressIn<3, kSkip>, "Common_NO.png"},
    {"the question before leaving a level", pressIn<4, kHome>, "Common_NO.png"},
    {"the exchange",
     [](Player& player) {
         menus::goToMap(player);
         menus::openExchange(player);
         player.waitForInput();
     },
     "get_More_Coins_03.png"},
    {"the map's question when a level costs too much", pressIn<0, kOffer>, "Common_yes.png"},
    {"a help card", openHelpCard, "Help_Play.png"},
    {"the tilt frog's card", openTiltFrogsCard, "Help_Play.png"},
    {"the game-over board", endRound, "Game_Over_ok.png"},
    {"the pause board", pauseRound, "Restart_RESTART.png"},
    // It asks once the story has been told.
    {"the story card of the party",
     [](Player& player) {
         menus::startWith(player, 6);
         menus::goToMap(player);
         menus::openStory(player, 6);
     },
     "Common_skip.png", 8 + Reminder::kCueSeconds + 1},
};

class BoardCues : public Playing, public testing::WithParamInterface<Wait> {};

TEST_P(BoardCues, TheButtonWaitedForPulsesOnceTheChildHasBeenStill) {
    GetParam().reach(player);
    player.wait(GetParam().within);
    player.snap(GetParam().what);
    EXPECT_TRUE(player.seesPulsing(GetParam().button)) << "nothing says what to press on " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, BoardCues, testing::ValuesIn(kWaits), [](const auto& info) {
    std::string name = info.param.what;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

using ClosedBoards = Playing;

TEST_F(ClosedBoards, ABoardLeftWhileItsButtonPulsedComesBackWithTheButtonAtItsOwnSize) {
    openRewardBoard(player);
    const float drawn = player.find(kOk)->box.width;
    player.wait(Reminder::kCueSeconds + 0.7);
    ASSERT_TRUE(player.seesPulsing(kOk));
    player.tap("Setting_close.png");
    player.waitUntil("the board to close", [&] { return !player.sees(kOk); });

    skipStage(player);
    awaitReward(player);
    EXPECT_FLOAT_EQ(player.find(kOk)->box.width, drawn);
    EXPECT_FALSE(player.seesPulsing(kOk)) << "before the child has been still";
}

TEST_F(ClosedBoards, TheToolsBoardClosesByATapBesideItOrTheBackKeyAndNothingUnderItActs) {
    menus::startLevel(player, 2);
    const Rect tool = player.waitFor("phase2_panel_tool_1.png").box;
    openNoticeBoard(player);
    // The tool lies on the veil's far side.
    player.tap(tool.centre());
    player.waitUntil(
        "the board to close", [&] { return !isNoticeBoardOpen(player); }, 1);
    player.wait(0.5);
    const std::optional<SeenNode> untouched = player.find("phase2_panel_tool_1.png");
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->box.centre(), tool.centre()) << "the tap that closed the board took the tool too";

    openNoticeBoard(player);
    player.tap(noticePanel(player)->centre());
    player.wait(1);
    EXPECT_TRUE(isNoticeBoardOpen(player)) << "a tap on the board itself closes nothing";
    player.back();
    player.waitUntil(
        "the board to close", [&] { return !isNoticeBoardOpen(player); }, 1);
}

TEST_F(ClosedBoards, TheTiltFrogsCardSaysWhatToDoAndOnceMoreToAStillChild) {
    openTiltFrogsCard(player);
    player.wait(2);
    EXPECT_EQ(player.timesHeard(kTiltLine), 1) << "as the card shows";
    player.wait(Reminder::kLineSeconds);
    EXPECT_EQ(player.timesHeard(kTiltLine), 2);
    player.wait(Reminder::kLineSeconds);
    EXPECT_EQ(player.timesHeard(kTiltLine), 2) << "once a stillness";
}

}  // namespace
}  // namespace mira
