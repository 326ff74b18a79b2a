// A popup's pictures are decoded while the screen under it plays, so that the frame that opens it doesn't
// wait. Its own builder keeps the list of them: whatever it brings that the screen didn't show already is on
// it.
#include <set>

#include "menus/Coin_popup.h"
#include "menus/LevelScreen.h"
#include "minigames/round/Game_restart_screen.h"
#include "minigames/round/Minigame_game_over_screen.h"
#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "shell/Routes.h"
#include "support/Playing.h"

namespace mira {
namespace {

using Pictures = std::set<std::string>;

struct Popup {
    const char* name;
    /// As far as the moment before it opens.
    void (*reach)(Player&);
    /// Brings it.
    void (*open)(Player&);
    /// Its hindmost picture, which shows that it has come.
    const char* sign;
    std::vector<std::string> (*ahead)();
};

/// A round of cards in the hub over a level, as far as that step.
void playCards(Player& player, const char* until) {
    menus::startLevel(player, 1);
    menus::tapDiamondPlus(player);
    player.play(cardsWalkthrough(), until);
}

const Popup kPopups[] = {
    {"TheHubOverALevel", [](Player& player) { menus::startLevel(player, 1); }, menus::tapDiamondPlus,
     "Mini_Game_Level_Screen_bg.png", routes::hubPictures},
    {"TheGameOverBoard", [](Player& player) { playCards(player, minigames::kSeeResult); }, [](Player&) {},
     "Game_Over_panel.png", Minigame_game_over_screen::pictures},
    {"ThePauseBoard", [](Player& player) { playCards(player, minigames::kPlay); },
     [](Player& player) { player.tap(player.find("setting_Pause.png")->centre()); }, "Restart_panel.png",
     Game_restart_screen::pictures},
    {"TheExchange", menus::goToMap, menus::openExchange, "get_More_Coins_popup.png", Coin_popup::pictures},
    {"TheCelebrationOfALevelBought",
     [](Player& player) {
         menus::startWith(player, 1, 100000, 1000);
         menus::goToMap(player);
     },
     [](Player& player) { player.tap("popup1.png"); }, "LevelUp_1.png", LevelScreen::celebrationPictures},
};

class PicturesAhead : public Playing, public testing::WithParamInterface<Popup> {
protected:
    /// With a sign, only those in front of it.
    Pictures seen(const std::string& sign = {}) {
        Pictures pictures;
        bool isInFront = sign.empty();
        for (const SeenNode& node : player.driver().nodes()) {
            isInFront |= node.name == sign;
            if (isInFront && node.kind == SeenNode::Kind::Image) pictures.insert(node.name);
        }
        return pictures;
    }
};

TEST_P(PicturesAhead, APopupBringsNoPictureThatItsBuilderLeavesOffItsList) {
    const Popup& popup = GetParam();
    popup.reach(player);
    const Pictures before = seen();
    ASSERT_FALSE(before.contains(popup.sign));
    popup.open(player);
    player.waitFor(popup.sign, 90);
    // It may drop in from out of sight, and change its pictures as it moves. Under it the screen plays on.
    Pictures brought;
    for (int look = 0; look < 20; ++look) {
        std::ranges::set_difference(seen(popup.sign), before, std::inserter(brought, brought.end()));
        player.wait(0.25);
    }
    player.snap(popup.name);
    const std::vector<std::string> ahead = popup.ahead();
    for (const std::string& picture : brought) {
        EXPECT_TRUE(std::ranges::find(ahead, picture) != ahead.end()) << picture << " isn't decoded ahead";
    }
}

INSTANTIATE_TEST_SUITE_P(, PicturesAhead, testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mira
