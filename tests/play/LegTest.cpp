/*
 * Plays level 3 through a simulated player and judges it by coins, pictures on show, sounds and
 * the screen it ends on. The level falls into three segments, each ending in a reward board, and a
 * test gets through one either by playing named walkthrough steps or by skipping it. Playing stops
 * just before the step it is told to stop at, so the next call usually starts with that same name.
 * Coins add up from segment to segment.
 */
#include "player/LegWalkthrough.h"
#include "player/Menus.h"
#include "player/Treatment.h"
#include "shell/Reminder.h"
#include "support/Playing.h"

namespace mira {
namespace {

using testing::ElementsAre;
using treatment::hold;
using treatment::pointOf;

constexpr const char* kOk = "common_OK.png";
constexpr const char* kClose = "Setting_close.png";
constexpr const char* kQuestion = "Common_Skip_panel.png";
constexpr const char* kNoticeIcon = "common_Notice_popup_Front.png";
constexpr const char* kNoticeBoard = "common_Notice_popup.png";
constexpr const char* kChooser = "Plaster_pannle1.png";
constexpr const char* kChip = "Leg_dirt.png";

class Leg : public Playing {
protected:
    void SetUp() override { menus::startLevel(player, 3); }

    /// From the step `first` up to, but without, the step `until`.
    void play(const std::string& first, const std::string& until = {}, int kneeCap = 4) {
        // The knee cap has to be the one that is really put on, since later steps depend on it. A
        // name that is not in the list gives an empty walkthrough, and then nothing is played.
        const Walkthrough all = legWalkthrough(kneeCap);
        player.play({std::ranges::find(all, first, &Step::name), all.end()}, until);
    }

    // A skipped segment still shows its board, which has to be accepted before the next can be
    // skipped. Counting goes on from the segment the level is in, so two from the start lead to
    // the stitches.
    void skipSegments(int count) {
        for (int i = 0; i < count; ++i) {
            treatment::skipStage(player);
            treatment::acceptReward(player);
        }
    }

    void back() {
        player.waitForInput();
        player.back();
        player.wait(0.5);
    }

    void tap(const std::string& picture) {
        player.tap(picture);
        player.wait(0.5);
    }

    // The x axis of the picture's transform points right in the window when it reads as drawn.
    // Under a mirrored parent it would point left, even if the picture stood in the right place.
    bool readsUnmirrored(const std::string& name) { return player.waitFor(name).toWindow.xAxis.x > 0; }
};

TEST_F(Leg, FullPlayPaysThreeBoardsAndReturnsToTheMap) {
    play("start", "reward 1");
    EXPECT_FALSE(player.sees(kClose)) << "only a skipped board can be closed";
    play("reward 1", "suction");
    EXPECT_EQ(player.coins(), 340);
    play("suction", "stitch 1");
    EXPECT_EQ(player.coins(), 340 + 40);
    play("stitch 1", "count 3");
    EXPECT_TRUE(player.sees("Plaster_use4_2.png"));
    play("count 3");
    EXPECT_EQ(player.coins(), 340 + 40 + 70);
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));
}

TEST_F(Leg, AMissedDropPutsTheToolBackOnItsTray) {
    constexpr std::pair<const char*, const char*> kTools[] = {
        {"ice bag", "Pannl_items1.png"},     {"x-ray", "Pannl_items2.png"},
        {"cutter", "Pannl_items3.png"},      {"first tong", "Pannl_items4.png"},
        {"second tong", "Pannl_items5.png"}, {"suction", "Pannl_items6.png"},
        {"chip 1", "Pannl_items7.png"},      {"stitch 1", "Pannl_items8.png"},
        {"roll", "Pannl_items9.png"}};
    const char* reached = "start";
    for (const auto& [step, picture] : kTools) {
        // The exchange hands back the step reached so far and stores the new one, so the ranges
        // join: start to ice bag, then ice bag to x-ray. Each tool is still unused when it is
        // dropped, and the next round begins with its step, so it must also still work after the
        // miss.
        play(std::exchange(reached, step), step);
        const Vec2 onTray = hold(player, picture);
        player.slideTo({60, 300});
        EXPECT_FALSE(player.sees("Common_skip.png")) << step;
        player.release();
        EXPECT_LT(distance(player.waitFor(picture).centre(), onTray), 6) << step;
        EXPECT_TRUE(player.sees("Common_skip.png")) << step;
    }
}

TEST_F(Leg, TheIceBagLiesInItsTray) {
    const Rect tray = player.waitFor("LV_tarray.png").box;
    const Rect iceBag = player.waitFor("Pannl_items1.png").box;
    // Both boxes are upright, so two opposite corners inside the tray put the whole bag inside.
    EXPECT_TRUE(tray.contains({iceBag.left(), iceBag.bottom()}) &&
                tray.contains({iceBag.right(), iceBag.top()}));
}

// Laid on its mark, it rises from the knee away from her: it covers none of her arms or her body.
TEST_F(Leg, TheCutterLiesOnItsMarkClearOfHerAndCutsUnderItsTip) {
    constexpr std::pair<const char*, const char*> kLimbs[] = {{"hips", "head"},
                                                              {"arm-l", "forearm-l"},
                                                              {"forearm-l", "hand-l"},
                                                              {"arm-r", "forearm-r"},
                                                              {"forearm-r", "hand-r"}};
    play("start", "cut");
    const Rect laid = player.waitFor("cutter_use.png").box;
    std::map<std::string, Vec2> bones = player.find("Girl.json").value().bones;
    for (const auto& [from, to] : kLimbs) {
        // Nine points along each limb, from 0 to 1. An eighth is exact in binary, so the sum
        // reaches 1 and the far joint is tested too.
        for (float share = 0; share <= 1; share += 0.125f) {
            EXPECT_FALSE(laid.contains(mix(bones[from], bones[to], share))) << from << " to " << to;
        }
    }

    const Vec2 grip = pointOf(player, "cutter_use.png", {68, 171});
    player.press(grip);
    player.slideTo(grip - Vec2{0, 30}, 1);
    const Rect mark = player.find("Lv_Injury_line.png")->box;
    EXPECT_TRUE(mark.contains(player.find("injury2.png")->centre()));
    EXPECT_TRUE(mark.contains(pointOf(player, "cutter_use.png", {183, 7})));
}

TEST_F(Leg, TheCutterTakenAnywhereHasToBeDrawnDownTheCut) {
    play("start", "cut");
    const Vec2 middle = player.waitFor("cutter_use.png").centre();
    player.press(middle);
    player.slideTo(middle - Vec2{0, 20}, 0.3f);
    EXPECT_EQ(player.timesHeard("Put the tong.mp3"), 0) << "a short stroke is only the start of the cut";
    EXPECT_NEAR(player.waitFor("cutter_use.png").centre().y, middle.y - 20, 1) << "it stays under the finger";
    // Measured from the middle again, so the finger goes 70 units further. The first 20 gave no
    // sound; 90 in all complete the cut, and the sound tells it once.
    player.slideTo(middle - Vec2{0, 90}, 0.5f);
    EXPECT_EQ(player.timesHeard("Put the tong.mp3"), 1);
}

TEST_F(Leg, AToolOnItsWayOutCannotBeCaught) {
    constexpr const char* kIceBag = "Pannl_items1.png";
    const Vec2 knee = player.waitFor("Chareter_items_5.png").centre();
    hold(player, kIceBag);
    // A slide to the same point in no time still counts as a move. The bruise has to be there
    // before each of the 51, so it is the last one that may finish it.
    for (int rub = 0; rub < 51; ++rub) {
        ASSERT_TRUE(player.sees("Chareter_items_5.png")) << "the bruise takes 51 moves";
        player.slideTo(knee, 0);
    }
    player.release();
    // The bag is looked up where it is right after the release, since it is already leaving. If
    // this tap caught it, it would still be there a second later.
    player.tap(player.find(kIceBag)->centre());
    player.wait(1);
    EXPECT_FALSE(player.sees(kIceBag));
}

TEST_F(Leg, ASkippedSegmentPaysWhatWasDoneAndTheNextCanBeFinished) {
    play("start", "cutter");
    skipSegments(1);
    EXPECT_EQ(player.coins(), 100);
    EXPECT_EQ(player.findAll("LV_tarray.png").size(), 1u);
    play("suction", "stitch 1");
    EXPECT_EQ(player.coins(), 100 + 40);
    play("stitch 1", "roll");
    player.waitFor("Pannl_items9.png");
    EXPECT_FALSE(player.sees("Pannl_items888.png")) << "the needle has left for good";
    skipSegments(1);
    menus::awaitMap(player);
    // The last segment pays 20 for what came before the roll, where a finished one pays 70.
    EXPECT_EQ(player.coins(), 100 + 40 + 20);
}

TEST_F(Leg, ClosingASkippedBoardMovesOnWithoutPay) {
    play("start", "x-ray");
    treatment::skipStage(player);
    tap(kClose);
    play("suction", "chip 2");
    treatment::skipStage(player);
    tap(kClose);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_FALSE(player.sees(kChip));
    play("stitch 1", {}, 7);
    EXPECT_EQ(player.coins(), 70);
}

TEST_F(Leg, SkippingWhileTheLastChipIsLiftedOpensOneBoard) {
    skipSegments(1);
    play("suction", "chip 5");
    const Vec2 chip = player.find(kChip)->centre();
    hold(player, "Pannl_items7.png");
    player.slideTo(chip);
    player.release();
    ASSERT_FALSE(player.sees(kChip));
    skipSegments(1);
    // The first segment was skipped untouched and paid nothing, so the 10 come from the second
    // alone. A board paid twice would show here or in the closing sum of 80.
    EXPECT_EQ(player.coins(), 10);
    play("stitch 1");
    EXPECT_EQ(player.coins(), 10 + 70);
}

TEST_F(Leg, AnotherKneeCapCanBeChosenUntilTheFirstBeltIsDone) {
    skipSegments(2);
    play("stitch 1", "knee cap");
    for (int kind = 9; kind >= 2; --kind) {
        tap("Plaster_pannle" + std::to_string(kind) + ".png");
        EXPECT_TRUE(player.sees("Plaster_use" + std::to_string(kind) + ".png"));
        EXPECT_FALSE(player.sees(kChooser));
        // This opens the chooser again for the next round. The last round leaves it closed with
        // knee cap 2 on, which is why the belt steps are asked for with 2.
        if (kind > 2) tap("Pannl_items10.png");
    }
    play("belt 1", "belt 2", 2);
    tap("Pannl_items10.png");
    EXPECT_FALSE(player.sees(kChooser));

    tap(kNoticeIcon);
    player.tap(player.find("Plaster_use2_1.png")->centre());
    EXPECT_TRUE(player.sees("Plaster_use2_1.png")) << "no belt is done up through a popup";
    back();
    play("belt 2", {}, 2);
}

TEST_F(Leg, AStillChildIsAskedForTheBeltThatIsStillOpen) {
    skipSegments(2);
    play("stitch 1", "belt 2");
    player.waitForInput();
    player.wait(1);
    // The counts have to start here, or lines heard during play would be added to them.
    player.forget();
    player.wait(Reminder::kLineSeconds + 0.5);
    EXPECT_FALSE(treatment::arrowTips(player).empty());
    EXPECT_EQ(player.timesHeard("tighten the other belt.mp3"), 1);
    EXPECT_EQ(player.timesHeard("tighten the belt.mp3"), 0) << "the first belt is done";
}

TEST_F(Leg, TheBackKeyAcceptsABoardOnlyOnceItShows) {
    skipSegments(1);
    play("suction", "reward 2");
    back();
    EXPECT_EQ(player.coins(), 40);

    play("stitch 1", "count 3");
    ASSERT_FALSE(player.sees(kOk));
    back();
    EXPECT_EQ(player.coins(), 40);
    EXPECT_FALSE(player.sees(kQuestion));
    play("count 3", "reward 3");
    // Pressed without waiting in between: one press accepts the board, and the others must neither
    // pay the 70 again nor stop the way to the map.
    for (int press = 0; press < 3; ++press) player.back();
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 40 + 70);
}

TEST_F(Leg, TheBackKeyAsksToLeaveOverASkippedBoard) {
    treatment::skipStage(player);
    back();
    player.snap("question over the board");
    tap("Common_NO.png");
    EXPECT_FALSE(player.sees(kQuestion));
    EXPECT_TRUE(player.sees(kOk));
    back();
    tap("Common_yes.png");
    menus::awaitMap(player);
    menus::openExchange(player);
}

TEST_F(Leg, PopupsReadUnmirroredAndTakeTapsWhereTheyAreDrawn) {
    play("start", "cutter");
    EXPECT_TRUE(readsUnmirrored("Setting_menu.png"));
    EXPECT_LT(player.find(kNoticeIcon)->centre().x, player.find("Common_skip.png")->centre().x);

    tap(kNoticeIcon);
    EXPECT_TRUE(readsUnmirrored(kNoticeBoard));
    EXPECT_EQ(player.findAll("common_right.png").size(), 2u);
    player.wait(1);
    player.snap("notice board");
    tap(kClose);
    EXPECT_FALSE(player.sees(kNoticeBoard));

    for (const char* button : {"Common_skip.png", "Setting_menu.png"}) {
        tap(button);
        EXPECT_TRUE(readsUnmirrored(kQuestion)) << button;
        player.snap("question");
        tap("Common_NO.png");
        EXPECT_FALSE(player.sees(kQuestion)) << button;
    }

    // Each overlay is closed by the back key before the next is opened.
    for (const auto open : {menus::openExchange, menus::tapDiamondPlus}) {
        open(player);
        player.wait(3);
        player.snap("overlay");
        back();
    }
    treatment::skipStage(player);
    EXPECT_TRUE(readsUnmirrored(kOk));
}

}  // namespace
}  // namespace mira
