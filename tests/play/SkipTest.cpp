// Leaving a stage of a treatment level early, by the skip button and Yes, played by touch.
#include "player/Menus.h"
#include "support/Playing.h"

namespace mira {
namespace {

constexpr const char* kVeil = "PopUp_Bg.png";
constexpr Rect kWindow{0, 0, 768, 1024};

class SkippedStage : public Playing, public testing::WithParamInterface<int> {
protected:
    /// How many veils cover the whole window.
    long veils() {
        return std::ranges::count_if(player.findAll(kVeil), [](const SeenNode& veil) {
            return veil.opacity > 0 && veil.box.contains({kWindow.left(), kWindow.bottom()}) &&
                   veil.box.contains({kWindow.right(), kWindow.top()});
        });
    }
};

// The question's veil gives way to the board's, with no bare or doubly dark frame between them.
TEST_P(SkippedStage, TheWindowStaysDimFromTheQuestionToTheBoard) {
    constexpr double kStep = 1.0 / 60;
    // From the first frame of the board on, as long as it takes to grow and wobble.
    constexpr int kBoardSteps = 60;
    menus::startLevel(player, GetParam());
    // Some levels dim their room a little behind the patient.
    const long ownVeils = veils();
    // A level may not listen yet when its button is at rest.
    player.waitUntil("the skip question", [&] {
        player.tap("Common_skip.png");
        player.wait(0.5);
        return player.sees("Common_yes.png");
    });
    const Vec2 yes = player.waitFor("Common_yes.png").centre();
    player.waitForInput();
    ASSERT_EQ(veils(), ownVeils + 1);
    player.press(yes);
    player.release();
    for (int step = 0, boardSteps = 0; boardSteps < kBoardSteps; ++step) {
        ASSERT_LT(step, 120) << "no board";
        EXPECT_EQ(veils(), ownVeils + 1) << "step " << step << " after Yes";
        if (player.sees("common_OK.png")) ++boardSteps;
        player.wait(kStep);
    }
    player.snap("board");
}

INSTANTIATE_TEST_SUITE_P(, SkippedStage, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace mira
