// Level 2, played by touch.
#include "engine/core/Log.h"
#include "player/HandWalkthrough.h"
#include "player/Menus.h"
#include "player/Treatment.h"
#include "shell/Reminder.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace treatment;
using testing::ElementsAre;

constexpr const char* kOk = "common_OK.png";
constexpr const char* kCutterInHand = "phase2_tool2_use_cutter.png";

// For tool 5 this gives phase2_panel_tool_5.png.
std::string icon(int tool) { return engine::formatText("phase2_panel_tool_%d.png", tool); }

class Hand : public Playing {
protected:
    void SetUp() override { menus::startLevel(player, 2); }

    /// From the first step named up to, but not including, the second.
    void play(const std::string& from, const std::string& until = {}) {
        // A name that no step has leaves an empty walkthrough, so a misspelt step plays nothing
        // rather than starting from the top.
        player.play({std::ranges::find(way, from, &Step::name), way.end()}, until);
    }
    void playUntil(const std::string& step) { player.play(way, step); }

    // Takes the player over one stage, from the skip to the board accepted. Calling it three times
    // leads to the stage of the stitches.
    void skipAndAccept() {
        skipStage(player);
        acceptReward(player);
    }

    /// The level's own pictures that show, other than the room, the hand and the table.
    std::set<std::string> props() {
        // A set, so a picture shown twice counts once and the names come out in alphabetical
        // order, which the tests using ElementsAre rely on.
        std::set<std::string> names;
        for (const SeenNode& node : player.driver().nodes()) {
            if (node.name.starts_with("phase2_")) names.insert(node.name);
        }
        for (const char* fixture :
             {"phase2_background.png", "phase2_hand.png", "phase2_panel.png", "phase2_tray.png"}) {
            names.erase(fixture);
        }
        return names;
    }

    // Made anew with the fixture for each test. A test that needs another bandage replaces it
    // before playing.
    Walkthrough way = handWalkthrough();
};

TEST_F(Hand, FullPlayPaysEachBoardAndReturnsToTheMap) {
    std::vector<int> payments;
    for (const Step& step : way) {
        // The steps are played one at a time, so that a change in coins can be laid to a single
        // step. A board that paid in two steps would add a fifth entry.
        const int before = player.coins();
        player.play({step});
        if (player.coins() != before) payments.push_back(player.coins() - before);
    }
    EXPECT_THAT(payments, ElementsAre(80, 110, 70, 150));
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));
    EXPECT_THAT(player.looping(), ElementsAre("level music.mp3"));
}

TEST_F(Hand, EveryToolLeavesItsMarkOnTheHurtFinger) {
    const std::map<std::string, const char*> marks = {
        {"squeeze the ointment", "phase2_tube_liquid.png"},
        {"x-ray the hand", "phase2_xray_hand.png"},
        {"dab the finger", "phase2_tool2_liquid.png"},
        {"lay the cutter", "phase2_stroke_guide.png"},
        {"cut", "phase2_plucker_injury_1.png"},
        {"second tong", "phase2_plucker_injury_3.png"},
        {"set the bone", "phase2_tool_6_hand_2.png"},
        {"glue the bone", "phase2_glue.png"},
        {"fourth stitch", "phase2_stich_injury_7.png"},
        {"wind the wrap", "phase2_belt_4.png"},
        {"first tab", "phase2_bandage_use_part4.png"},
    };
    // The place is noted before treatment begins, because later steps may replace the picture of
    // the injury. Each mark has to cover this same point.
    const Vec2 burn = player.waitFor("phase2_finger_injury.png").centre();
    for (const Step& step : way) {
        player.play({step});
        if (!marks.contains(step.name)) continue;
        const std::optional<SeenNode> mark = player.find(marks.at(step.name));
        EXPECT_TRUE(mark && mark->box.contains(burn)) << step.name;
    }
}

TEST_F(Hand, ABoardPaysAndHandsOverOnceHoweverItIsPressed) {
    playUntil("first reward");
    const Vec2 ok = player.waitFor(kOk).centre();
    // The first presses come while the board still counts.
    while (player.coins() == 0) player.tap(ok);
    // The board has already paid 80 here. More taps and back keys, as it closes and after, must
    // neither pay again nor disturb the next stage.
    for (int i = 0; i < 5; ++i) {
        player.tap(ok);
        player.back();
    }
    player.wait(1);
    EXPECT_EQ(player.coins(), 80);

    play("lay the cutter", "second reward");
    player.waitFor(kOk);
    player.waitForInput();
    // The back key accepts a board just as the button does, and a second press adds nothing: 80
    // and 110 make 190.
    player.back();
    player.back();
    player.wait(1);
    EXPECT_EQ(player.coins(), 80 + 110);
    EXPECT_TRUE(player.sees(icon(8)));
}

// One place to skip from. The stage is left just before the first step named, and play is taken up
// again at the step that opens the next one.
struct Skip {
    const char* before;
    int pays;
    const char* nextStage;
    std::set<std::string> leaves;
};

void PrintTo(const Skip& skip, std::ostream* out) { *out << "before " << skip.before; }

class HandSkip : public Hand, public testing::WithParamInterface<Skip> {};

TEST_P(HandSkip, PaysForFinishedToolsAndLeavesAClearNextStage) {
    const Skip& skip = GetParam();
    playUntil(skip.before);
    const int before = player.coins();
    skipStage(player);
    player.waitFor(kOk);
    player.wait(2.2);
    acceptReward(player);
    EXPECT_EQ(player.coins() - before, skip.pays);

    // Long enough for something still under way at the skip to turn up as a prop that doesn't
    // belong.
    player.wait(5);
    player.snap("after the skip");
    std::set<std::string> left = props();
    // The dabbed liquid is passed over, as one set serves for a stage whether or not the finger
    // had been dabbed before the skip.
    left.erase("phase2_tool2_liquid.png");
    EXPECT_EQ(left, skip.leaves);
    EXPECT_FALSE(player.sees("Common_ArrowIndication.png"));
    // Plays on to the very end, which shows that the skip left nothing that blocks the later
    // stages.
    play(skip.nextStage);
}

const std::set<std::string> kStage2{icon(5)};
const std::set<std::string> kStage3{icon(8), "phase2_tool_6_hand_1.png"};
const std::set<std::string> kStage4{icon(10), "phase2_plucker_injury_3.png"};

// A full first stage pays 80, and a skip before the dab pays 60, the share of the tools already
// done. Before the first tab the last board pays its whole 150, so the tabs add nothing.
INSTANTIATE_TEST_SUITE_P(, HandSkip,
                         testing::Values(Skip{"rub it in", 0, "lay the cutter", kStage2},
                                         Skip{"dab the finger", 60, "lay the cutter", kStage2},
                                         Skip{"cut", 0, "lay the tweezer", kStage3},
                                         Skip{"set the bone", 0, "first stitch", kStage4},
                                         Skip{"glue the bone", 20, "first stitch", kStage4},
                                         Skip{"first tab", 150, "back to the map", {}}));

TEST_F(Hand, ASkipWhileTheGapOpensBringsNoSecondBoard) {
    playUntil("second tong");
    // The drag finishes the step, and the skip follows at once while its effect is still playing.
    // The stage must not end a second time when that is over.
    player.drag(player.waitFor(icon(7)).centre(), {440, 520});
    skipAndAccept();
    const int paid = player.coins();
    player.wait(5);
    EXPECT_FALSE(player.sees(kOk));
    play("lay the tweezer", "first stitch");
    // The next stage pays its full 70 and no more, so nothing was carried over from the one
    // skipped.
    EXPECT_EQ(player.coins(), paid + 70);
}

TEST_F(Hand, SkippingEverythingPaysNothing) {
    for (int stage = 1; stage <= 4; ++stage) skipAndAccept();
    // Checked right after the last board, before the map has come, while a tap on the skip button
    // could otherwise still count.
    EXPECT_FALSE(player.isInputOn()) << "the last stage could be skipped again";
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 0);
}

// The four stages have four, three, two and three tools.
TEST_F(Hand, EachBoardIsAsTallAsItsCardsAndLeavesNoBlankUnderThem) {
    constexpr float kMostBlank = 60;
    for (const size_t cards : {4u, 3u, 2u, 3u}) {
        skipStage(player);
        awaitReward(player);
        const std::vector<SeenNode> frames = player.findAll("common_reward_01.png");
        // Has to stop the test here, since the minimum taken next is undefined for an empty list.
        ASSERT_EQ(frames.size(), cards);
        const float lowestCard =
            std::ranges::min(frames, {}, [](const SeenNode& frame) { return frame.box.y; }).box.y;
        const Rect caption = player.find("common_reward_02.png").value().box;
        // The y axis points up, so this is the gap between the lowest card and the caption. A card
        // at 300 over a caption that ends at 260 leaves 40, which passes. The next check refuses
        // an overlap.
        EXPECT_LT(lowestCard - caption.top(), kMostBlank) << cards << " cards";
        EXPECT_GT(lowestCard, caption.top()) << cards << " cards";
        // Cards stand in pairs, so an odd count leaves the last one alone in its row, where it has
        // to be centred.
        if (cards % 2 == 1) {
            EXPECT_NEAR(frames.back().centre().x, caption.centre().x, 15) << "the lone card of " << cards;
        }
        player.tap(kOk);
        player.waitUntil("the next stage", [&] { return !player.sees(kOk); });
    }
}

TEST_F(Hand, ClosingASkippedBoardPaysNothingAndTheStageGoesOn) {
    playUntil("open the bottle");
    player.tap("common_Notice_popup_Front.png");
    player.waitFor("PopUp_Close.png");
    player.snap("notice board");
    // One tick for each tool that is done, and two are by the time the bottle is to be opened.
    EXPECT_EQ(player.findAll("common_right.png").size(), 2u);
    player.tap("PopUp_Close.png");

    skipStage(player);
    player.tap("Setting_close.png");
    EXPECT_EQ(player.coins(), 0);
    // Closing the board must leave the finished tools counted: the stage then pays its full 80, as
    // if never skipped.
    play("open the bottle", "lay the cutter");
    EXPECT_EQ(player.coins(), 80);
}

TEST_F(Hand, APausedCutKeepsItsLengthAndAFinishedOneStaysFinished) {
    const auto length = [this] { return player.find("phase2_plucker_injury_1.png").value().box.height; };
    skipAndAccept();
    play("lay the cutter", "cut");
    const Vec2 grip = player.waitFor(kCutterInHand).centre();
    player.drag(grip, grip - Vec2{0, 40});
    const float paused = length();

    const Rect cutter = player.waitFor(kCutterInHand).box;
    // A new grip just inside the upper edge, away from the place held before. Moving it by 5 must
    // neither lengthen the cut nor make it jump to the finger.
    const Vec2 topEdge{cutter.centre().x, cutter.top() - 2};
    player.drag(topEdge, topEdge - Vec2{0, 5});
    EXPECT_EQ(length(), paused);

    play("cut", "second tong");
    EXPECT_GT(length(), paused);
    // The cut was made in several strokes, yet she cries out once.
    EXPECT_EQ(player.timesHeard("Girl_Pain_2.mp3"), 1);

    // The cutter was last seen on the tray.
    player.waitFor(icon(7));
    player.forget();
    // Strokes downwards over the tray, where an unseen cutter could still answer. A sound of
    // cutting or the tool's icon would betray it.
    player.drag({240, 130}, {240, 5});
    player.drag({380, 140}, {380, 5});
    player.wait(3);
    EXPECT_EQ(player.timesHeard("Cut.mp3"), 0);
    EXPECT_FALSE(player.sees(icon(6)));
}

TEST_F(Hand, AToolLetGoEarlyReturnsAndCanBeCaughtOnTheWay) {
    constexpr const char* kTubeInHand = "phase2_tool1_use.png";
    constexpr Vec2 kNowhere{700, 220};
    const Vec2 tray = hold(player, icon(1));
    player.slideTo(kNowhere);
    EXPECT_FALSE(player.sees("Common_skip.png"));
    player.release();
    // Time for the tool to fly back to the tray, after which the skip button, hidden while a tool
    // is held, shows again.
    player.wait(0.6);
    EXPECT_TRUE(player.sees("Common_skip.png"));
    EXPECT_THAT(props(), ElementsAre("phase2_finger_injury.png", icon(1)));

    player.drag(tray, kNowhere);
    // Pressed straight after the release, while the tool is still flying home. It must end up in
    // the hand and not lie on the tray as well.
    player.press(tray);
    player.slideTo(kNowhere, 1);
    EXPECT_THAT(props(), ElementsAre("phase2_finger_injury.png", kTubeInHand));
}

TEST_F(Hand, TheXrayScansOnlyOverTheBurn) {
    const Vec2 burn = player.waitFor("phase2_finger_injury.png").centre();
    playUntil("x-ray the hand");
    Vec2 finger = hold(player, icon(2));
    // A first small move, so that the tool has settled to the finger before the distance between
    // them is measured.
    player.slideTo(finger + Vec2{0, 1}, 0.05f);
    const auto bringOver = [&](Vec2 spot) {
        // The tool may be held off its centre, so the finger moves by what the icon still lacks.
        // With the finger at 300, 200, the icon at 300, 260 and the spot at 350, 500, it goes to
        // 350, 440.
        finger = finger + spot - player.waitFor(icon(2)).centre();
        player.slideTo(finger, 0.3f);
        return player.timesHeard("x-ray finding.mp3");
    };
    // The count adds up over the test, so the place that must stay silent comes first.
    EXPECT_EQ(bringOver({burn.x, burn.y - 200}), 0) << "at the base of her palm";
    EXPECT_EQ(bringOver(burn), 1);
}

// The x-ray has no pulse of its own: the one that a stillness brings must not go on in the finger.
TEST_F(Hand, TheXrayPulsesAfterAStillnessButNotInTheFinger) {
    // Counts the different widths met in 12 looks, rounded to whole units so that tiny changes
    // don't matter. One width means a still picture, more than one a pulse.
    const auto widths = [&](const std::function<void()>& meanwhile) {
        std::set<float> seen;
        for (int look = 0; look < 12; ++look) {
            seen.insert(std::round(player.waitFor(icon(2)).box.width));
            meanwhile();
        }
        return seen.size();
    };
    playUntil("x-ray the hand");
    player.waitForInput();
    EXPECT_EQ(widths([&] { player.wait(0.1); }), 1u);
    player.wait(Reminder::kCueSeconds);
    EXPECT_GT(widths([&] { player.wait(0.1); }), 1u);

    Vec2 finger = hold(player, icon(2));
    // The finger moves on at each look, so the tool is watched while it is truly being carried.
    EXPECT_EQ(widths([&] { player.slideTo(finger += Vec2{-5, 5}, 0.1f); }), 1u);
}

TEST_F(Hand, AStillChildHearsTheLineOfTheStepAtHand) {
    for (int stage = 1; stage <= 3; ++stage) skipAndAccept();
    play("first stitch", "second tab");
    player.waitForInput();
    player.wait(1);
    // What was said as the step began is dropped, so that the counts below hold only what the
    // stillness brings.
    player.forget();
    player.wait(Reminder::kLineSeconds + 0.5);
    EXPECT_EQ(player.timesHeard("Fix the otherside.mp3"), 1);
    EXPECT_EQ(player.timesHeard("Fix the clips.mp3"), 0) << "the first tab is done";
}

TEST_F(Hand, TheWrapCannotBeSwipedPastItsFirstTurn) {
    for (int stage = 1; stage <= 3; ++stage) skipAndAccept();
    play("first stitch", "wind the wrap");
    player.waitForInput();
    EXPECT_TRUE(player.sees("phase2_stroke_guide.png"));
    // A swipe of 68 units that runs out at the window's right edge. It completes the first turn
    // and must not wind any further.
    player.drag({700, 560}, {768, 560});
    EXPECT_FALSE(player.sees("phase2_stroke_guide.png"));
    EXPECT_TRUE(player.sees("phase2_belt_1.png"));
}

TEST_F(Hand, EveryBandageCanBeChosenAndFastened) {
    for (int design = 1; design <= 9; ++design) {
        // The first design uses the level that SetUp opened. Each round ends on the map, so the
        // later ones have to enter again.
        if (design > 1) menus::enterLevel(player, 2);
        way = handWalkthrough(design);
        for (int stage = 1; stage <= 3; ++stage) skipAndAccept();
        play("first stitch", "last reward");
        // Looked for before the last reward is taken, as accepting it leads out of the level.
        EXPECT_TRUE(player.sees(engine::formatText("phase2_Bandage_Use_%d.png", design)));
        play("last reward");
    }
}

}  // namespace
}  // namespace mira
