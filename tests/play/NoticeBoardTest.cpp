// The "My tools" board of every stage of the treatment levels, opened and closed by touch.
#include <algorithm>

#include "player/Menus.h"
#include "player/PimpleWalkthrough.h"
#include "player/Treatment.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace treatment;

struct Level {
    int number;
    int stages;
    const char* closeButton;
    /// As far as the stage's open reward board, and on from there.
    void (*skip)(Player&) = skipStage;
    void (*accept)(Player&) = acceptReward;
};

class NoticeBoards : public Playing, public testing::WithParamInterface<Level> {
protected:
    /// Opens the board, and gives its panel once it has stopped growing. A level may not listen yet when its
    /// icon is at rest, so this taps until the board comes.
    SeenNode open() {
        constexpr const char* kPanels[] = {"common_Notice_popup.png", "common_Notice_popup_two_rows.png",
                                           "common_Notice_popup_one_row.png"};
        const auto shown = [&] {
            return std::ranges::find_if(kPanels, [&](auto name) { return player.sees(name); });
        };
        player.waitUntil("the notice board", [&] {
            player.tap("common_Notice_popup_Front.png");
            player.wait(0.5);
            return shown() != std::end(kPanels);
        });
        const SeenNode panel = player.waitFor(*shown());
        player.waitForInput();
        return player.find(panel.name).value();
    }

    /// How many window units one unit of the panel's picture takes up the window.
    static float heightScale(const SeenNode& panel) {
        return (panel.toWindow.apply(Vec2{0, 1}) - panel.toWindow.apply(Vec2{})).y;
    }
};

// A full board has three rows of cards; with fewer, the board is shorter by as many rows.
TEST_P(NoticeBoards, EachIsAsTallAsItsCardsAndHoldsItsCloseButton) {
    // Under the last row of a full board (156), down to the foot of the panel's picture, in its own units.
    constexpr float kFullBoardBlank = 160;
    menus::startLevel(player, GetParam().number);
    for (int stage = 1; stage <= GetParam().stages; ++stage) {
        const SeenNode panel = open();
        player.snap("notice board");
        const std::vector<SeenNode> cards = player.findAll("common_Notice_card.png");
        ASSERT_FALSE(cards.empty()) << "stage " << stage;
        const SeenNode& lowest = std::ranges::min(cards, {}, [](const SeenNode& card) { return card.box.y; });
        const float blank = (lowest.box.y - panel.box.y) / heightScale(panel);
        EXPECT_LE(blank, kFullBoardBlank) << "stage " << stage << " with " << cards.size() << " cards";
        EXPECT_GT(blank, 0) << "stage " << stage;
        if (cards.size() % 2 == 1) {
            EXPECT_NEAR(cards.back().centre().x, panel.centre().x, 15) << "the lone card of stage " << stage;
        }
        const Rect close = player.find(GetParam().closeButton).value().box;
        EXPECT_TRUE(panel.box.contains(close.centre())) << "stage " << stage;

        player.tap(GetParam().closeButton);
        player.waitUntil("the board to close", [&] { return !player.sees(panel.name); });
        if (stage < GetParam().stages) {
            GetParam().skip(player);
            GetParam().accept(player);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, NoticeBoards,
                         testing::Values(Level{1, 4, "Setting_close.png"}, Level{2, 4, "PopUp_Close.png"},
                                         Level{3, 3, "Setting_close.png"},
                                         Level{4, 2, "Setting_close.png", pimple::skipPhase,
                                               pimple::acceptReward}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

}  // namespace
}  // namespace mira
