/*
 * Plays the fourth level by touch and checks what a player would see, hear and be paid. The
 * walkthrough is a list of named steps: a test plays it up to a name, does something of its own
 * there, and often goes on from that name or a later one. Two phases each end with a board that
 * pays, 150 coins and then 200 when all is done, so 350 means that both paid in full. What is
 * still on her face is read from the slots of her figure, tools are told by their pictures, and
 * speech by how often a sound was heard.
 */
#include <limits>

#include "player/Menus.h"
#include "player/PimpleWalkthrough.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace pimple;
using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kArrow = "Common_ArrowIndication.png";

// Starts the level anew for each test, with no coins, so the sums that the tests expect are what
// the level itself has paid.
class PimpleLevel : public Playing {
protected:
    void SetUp() override { menus::startLevel(player, 4); }

    /// From the step `from` up to, but not including, `until`.
    void play(const std::string& from, const std::string& until = {}) {
        // Held in a variable because both ends of the stretch must come from the same list. A
        // misspelt `from` finds nothing and leaves no steps to play.
        const Walkthrough all = pimpleWalkthrough();
        player.play({std::ranges::find(all, from, &Step::name), all.end()}, until);
    }
    // Begins at the level's first step, so it suits only a level just entered. To go on from the
    // middle, call `play` with the step reached.
    void playUntil(const std::string& until) { play("glasses", until); }
    void pressBackAgainAndAgain(int times) {
        for (int i = 0; i < times; ++i) {
            player.back();
            player.wait(0.1);
        }
    }
    // The slots change as she is treated, so ask again after each step. It throws if she isn't on
    // the screen.
    std::vector<std::string> face() { return player.find("Girl.json").value().slots; }
    /// Whatever is drawn after the picture, across it.
    std::vector<std::string> drawnOver(const std::string& picture) {
        const std::vector<SeenNode> nodes = player.driver().nodes();
        const auto seen = std::ranges::find(nodes, picture, &SeenNode::name);
        // A missing picture gives a list with one entry that says so. An empty list would pass for
        // "nothing covers it".
        if (seen == nodes.end()) return {"nothing, for \"" + picture + "\" is not there"};
        std::vector<std::string> over;
        for (auto node = seen + 1; node != nodes.end(); ++node) {
            // Whole boxes are compared, whatever the opacity, so even a transparent picture across
            // this one counts.
            if (node->box.intersects(seen->box)) over.push_back(node->name);
        }
        return over;
    }
};

TEST_F(PimpleLevel, FullPlayClearsHerSkinPaysBothBoardsAndReturnsToTheMap) {
    EXPECT_THAT(face(), IsSupersetOf({"Googles", "Pimple_1", "Pimple_5", "dot-spot", "dot-spot2", "dots"}));
    player.snap("start");
    playUntil("ointment");
    EXPECT_EQ(player.coins(), 150);

    // Stops short of accepting the second board, so that her face can be checked while the board
    // is still up.
    play("ointment", "second reward");
    player.waitUntil("the full count", [&] { return player.sees("200"); });
    player.snap("second board");
    // The pattern matches anywhere in a slot's name: "dot" covers "dots", "dot-spot2" and
    // "dot-spot_Light2" alike.
    EXPECT_THAT(face(), Not(Contains(ContainsRegex("Pimpl|dot|lines|Googles|Injury"))));
    for (const char* dab : {"pV_alkohol_spot.png", "PV_yellowPimple.png", "PV_tubecream.png", "PV_Mask5.png"})
        EXPECT_FALSE(player.sees(dab)) << dab;

    play("second reward");
    // The 150 of the first board and the 200 of the second.
    EXPECT_EQ(player.coins(), 350);
    EXPECT_THAT(player.looping(), Not(Contains("Clock Timer.mp3")));
    for (const char* line :
         {"Deep the swab into alchohol.mp3", "Apply it on the pimples.mp3",
          "Use the laser to remove the mask.mp3", "Remove the pimples.mp3", "Clean it with the swab.mp3",
          "Apply the oinment.mp3", "Rub it properly.mp3", "Lets give her a face treatment.mp3",
          "Pick a face mask.mp3", "Be careful.mp3", "Be  careful 2.mp3"})
        EXPECT_EQ(player.timesHeard(line), 1) << line;
    // Once for each of the five pimples.
    EXPECT_EQ(player.timesHeard("Girl_Pimple_remover_Tool.mp3"), 5);
}

TEST_F(PimpleLevel, TargetsWorkInAnyOrderAndOnlyOnce) {
    playUntil("laser");
    bringTo(player, kLaser, "dot-spot2");
    player.release();
    player.wait(2);
    EXPECT_THAT(face(), IsSupersetOf({"dot-spot", "dot-spot_Light2"}));
    // These names must match in full, so "dot-spot_Light" doesn't catch the "dot-spot_Light2" that
    // the line before asks for.
    EXPECT_THAT(face(), Not(Contains(AnyOf("dot-spot2", "dot-spot_Light"))));

    // The first of these was treated above and must stay silent. Three visits with the laser
    // therefore make two sounds.
    for (const char* mark : {"dot-spot2", "dot-spot"}) {
        bringTo(player, kLaser, mark);
        player.release();
    }
    EXPECT_EQ(player.timesHeard("Laser Gun.mp3"), 2);

    for (const char* pimple : {"Pimple_4", "Pimple_2", "Pimple_5", "Pimple_1", "Pimple_3"}) {
        bringTo(player, kRemover, pimple);
        player.release();
    }
    // The next tool comes only when all five pimples are done, here in a mixed order.
    player.waitFor(kCleaningSwab.inTray);
    EXPECT_EQ(player.findAll("PV_yellowPimple.png").size(), 5u);
}

TEST_F(PimpleLevel, ASwabLetGoEarlyReturnsAndShowsWhichEndWasUsed) {
    playUntil("cleaning swab");
    // The same swab with another point as its tip, in the picture's own coordinates, so that its
    // other end is brought to the pimple.
    const Tool lowerEnd{kCleaningSwab.inTray, kCleaningSwab.handle, kCleaningSwab.inHand, {28, 25}};
    bringTo(player, lowerEnd, "Pimple_1");
    EXPECT_FALSE(player.sees(kArrow)) << "a wiped pimple takes all the arrows away";
    player.release();
    player.wait(1);
    EXPECT_FALSE(player.sees("PV_drt_bud2.png"));
    EXPECT_FALSE(player.sees(kArrow));

    // Once one end is used, the swab has new pictures. The names differ by one underscore:
    // "PV_drt_bud_2.png" lies in the tray, "PV_drt_bud2.png" is in the hand.
    bringTo(player, {"PV_drt_bud_2.png", kCleaningSwab.handle, "PV_drt_bud2.png", kCleaningSwab.tip},
            "Pimple_4");
    player.release();
    player.waitFor("PV_drt_bud_3.png");
    // Five less the two wiped, Pimple_1 and Pimple_4.
    EXPECT_EQ(player.findAll("PV_yellowPimple.png").size(), 3u);
}

TEST_F(PimpleLevel, AToolLetGoEarlyGoesBackToItsTrayAndStillWorks) {
    const std::pair<const char*, const Tool*> kTools[] = {{"laser", &kLaser},
                                                          {"remover", &kRemover},
                                                          {"cleaning swab", &kCleaningSwab},
                                                          {"ointment", &kTube},
                                                          {"scanner", &kScanner}};
    std::string reached = "glasses";
    for (const auto& [step, tool] : kTools) {
        // `exchange` hands back the step reached so far and stores the next, so the stretches join
        // up: "glasses" to "laser", then "laser" to "remover", and so on. The tool just dropped is
        // thus used properly at the start of the next round.
        play(std::exchange(reached, step), step);
        const Vec2 home = player.waitFor(tool->inTray).centre();
        pickUp(player, *tool);
        player.slideTo({90, 560});
        player.release();
        player.wait(1.2);
        // Compared with where it lay before it was picked up, after time for the flight back.
        EXPECT_LT(distance(player.waitFor(tool->inTray).centre(), home), 6) << step;
        EXPECT_FALSE(player.sees(kArrow)) << step;
        EXPECT_TRUE(player.sees("Common_skip.png")) << step;
    }
    play("scanner");
    // Full pay shows that none of the dropped tools was counted as skipped.
    EXPECT_EQ(player.coins(), 350);
}

TEST_F(PimpleLevel, TheNarratorNamesTheGlassesEvenWhenTheyAreAlreadyOff) {
    playUntil("lid");
    player.wait(3);
    EXPECT_EQ(player.timesHeard("Lets make her look better.mp3"), 1);
    EXPECT_EQ(player.timesHeard("Remove the broken specs.mp3"), 1);
}

/// A swab brought from the tray to a place, and whether it must dip there. Places are found on the bottle's
/// picture, or on Mira.
struct SwabDrag {
    // Also names the snapshot and, without its spaces and punctuation, the test, so it must differ
    // from case to case.
    std::string where;
    // A function, since the bottle and Mira can be measured only once the level is on the screen
    // and played as far as the dip.
    Vec2 (*place)(Player& player);
    Way way;
    bool dips;
};

void PrintTo(const SwabDrag& drag, std::ostream* out) { *out << drag.where; }

class SwabAtTheBottle : public PimpleLevel, public testing::WithParamInterface<SwabDrag> {};

Rect bottle(Player& player) { return player.waitFor("PV_PanelTool_2.png").box; }

TEST_P(SwabAtTheBottle, DipsOnlyInTheBottleOrOnItsMouth) {
    const SwabDrag& drag = GetParam();
    playUntil("dip");
    carrySwab(player, drag.place(player), drag.way);

    // The stand-in that takes the swab into the bottle is the only swab picture drawn upright.
    float deepest = std::numeric_limits<float>::max();
    for (int step = 0; step < 60; ++step) {
        for (const char* swab : {kDrySwab.inTray.c_str(), kWetSwab.inTray.c_str()}) {
            for (const SeenNode& upright : player.findAll(swab)) {
                // Heights grow upwards, so the smallest bottom edge is the deepest point. If no
                // upright swab is ever seen, the huge starting value stays and the check against
                // the mouth fails.
                if (upright.box.height > upright.box.width) deepest = std::min(deepest, upright.box.bottom());
            }
        }
        if (step == 35) player.snap("swab " + drag.where);
        player.driver().step();
    }
    // The finger is still down here: a dip takes the swab out of the hand without waiting for the
    // release.
    EXPECT_EQ(player.sees(kDrySwab.inHand), !drag.dips);
    player.release();
    player.wait(1.5);
    EXPECT_EQ(player.sees(kWetSwab.inTray), drag.dips);
    EXPECT_EQ(player.sees(kDrySwab.inTray), !drag.dips);
    if (drag.dips) {
        EXPECT_LT(deepest, bottleMouth(player).y) << "the dip goes into the mouth";
        EXPECT_GT(deepest, bottle(player).bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SwabAtTheBottle,
    testing::Values(SwabDrag{"into the bottle",
                             [](Player& player) {
                                 const Rect box = bottle(player);
                                 // A quarter of the way up: with the bottom at 200 and a height of
                                 // 160, the swab goes to 240.
                                 return Vec2{box.centre().x, box.bottom() + box.height / 4};
                             },
                             Way::Straight, true},
                    SwabDrag{"onto the mouth", bottleMouth, Way::FromAbove, true},
                    // The bottle's side is drawn 12 inside its picture, and the swab is 28 wide on either
                    // side of its end.
                    SwabDrag{"against the side",
                             [](Player& player) {
                                 const Rect box = bottle(player);
                                 // That is 16 to the right of the picture. The swab's near edge,
                                 // 28 further left, then just meets the drawn side at 12 inside.
                                 return Vec2{box.right() - 12 + 28, box.centre().y};
                             },
                             Way::Straight, false},
                    SwabDrag{"in mid-air at the left edge",
                             [](Player&) {
                                 return Vec2{60, 241};
                             },
                             Way::FromAbove, false},
                    SwabDrag{"over her lap", [](Player& player) { return placeOf(player, "hips"); },
                             Way::FromAbove, false}),
    [](const testing::TestParamInfo<SwabDrag>& info) {
        // Test names may hold only letters, digits and underscores. Words are joined with
        // capitals, and only a space starts a new word: "in mid-air at the left edge" becomes
        // "InMidairAtTheLeftEdge".
        std::string name;
        bool isWordStart = true;
        for (const char c : info.param.where) {
            if (std::isalnum(c)) name += isWordStart ? char(std::toupper(c)) : c;
            isWordStart = c == ' ';
        }
        return name;
    });

TEST_F(PimpleLevel, AfterAScanSheKeepsStillUnderTheIcePackUntilAMaskIsPicked) {
    playUntil("mask");
    const auto animation = [this] { return player.find("Girl.json").value().animation; };
    EXPECT_EQ(animation(), "Icepack");
    // Long enough for another animation to take over, if one were going to.
    player.wait(6);
    EXPECT_EQ(animation(), "Icepack");
    play("mask", "second reward");
    EXPECT_NE(animation(), "Icepack");
}

TEST_F(PimpleLevel, UnderTheMasksClockTheBackKeyAsksWhetherToLeave) {
    playUntil("second reward");
    ASSERT_TRUE(player.sees("PV_watch.png"));
    player.back();
    player.wait(0.3);
    player.snap("leave question under the clock");
    player.waitFor("Common_NO.png");
    EXPECT_THAT(drawnOver("Common_yes.png"), IsEmpty());
    EXPECT_THAT(drawnOver("Common_NO.png"), IsEmpty());
    player.back();
    player.wait(0.1);
    EXPECT_FALSE(player.sees("Common_NO.png"));

    player.back();
    tapUntil(player, "Common_yes.png", "Common_yes.png", false);
    menus::awaitMap(player);
    // The first board's 150 stays hers, while leaving before the second board forfeits its 200.
    EXPECT_EQ(player.coins(), 150);
    EXPECT_THAT(player.looping(), Not(Contains("Clock Timer.mp3")));
}

TEST_F(PimpleLevel, TheSwabWaitsForTheLid) {
    playUntil("lid");
    player.press(player.waitFor(kDrySwab.inTray).centre());
    EXPECT_FALSE(player.sees(kDrySwab.inHand));
}

TEST_F(PimpleLevel, SkippingAtOncePaysNothingAndLeavesASecondPhaseToFinish) {
    skipPhase(player);
    acceptReward(player);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_THAT(face(), Not(Contains(AnyOf("Googles", "dot-spot", "dot-spot2"))));
    // The second phase pays its full 200 although the first was skipped and paid nothing.
    play("ointment");
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(PimpleLevel, ASkippedBoardPaysForFinishedToolsOnlyWhenAccepted) {
    playUntil("cleaning swab");
    skipPhase(player);
    player.wait(1);
    player.back();
    player.wait(1);
    // The back key puts the skipped board away unpaid, and the phase can be skipped again.
    EXPECT_FALSE(player.sees("common_OK.png"));
    EXPECT_EQ(player.coins(), 0);

    skipPhase(player);
    acceptReward(player);
    EXPECT_EQ(player.coins(), 100);
    // Skipping clears what the unused swab would have wiped.
    EXPECT_FALSE(player.sees("PV_yellowPimple.png"));

    play("ointment", "scanner");
    skipPhase(player);
    play("second reward");
    // 100 from the first board and 100 from the second, which was skipped with its later tools
    // unused.
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(PimpleLevel, TheNoticeBoardTicksTheFinishedToolsOfThePhase) {
    playUntil("remover");
    tapUntil(player, "common_Notice_popup_Front.png", "common_Notice_popup.png", true);
    player.wait(1);
    player.snap("first notice");
    EXPECT_EQ(player.findAll("common_right.png").size(), 3u);
    player.back();

    play("remover", "scanner");
    // Three tools take two rows.
    tapUntil(player, "common_Notice_popup_Front.png", "common_Notice_popup_two_rows.png", true);
    player.wait(1);
    player.snap("second notice");
    // The ticks start afresh with the second phase; the three from the first aren't carried over.
    EXPECT_EQ(player.findAll("common_right.png").size(), 1u);
    EXPECT_TRUE(player.sees("PV_PanelTool_88.png"));
}

TEST_F(PimpleLevel, TheBackKeyOnACountingBoardPaysInFullAndOnce) {
    playUntil("first reward");
    player.waitUntil("the count to start", [&] { return player.sees("common_right.png"); });
    pressBackAgainAndAgain(3);
    player.wait(8);
    // The first press settles the whole sum, and the two after it add nothing.
    EXPECT_EQ(player.coins(), 150);

    play("ointment", "second reward");
    player.waitUntil("the count to start", [&] { return player.sees("common_right.png"); });
    // These go on for two and a half seconds, so later presses may fall after the board has
    // closed. They must neither pay again nor keep the map from coming.
    pressBackAgainAndAgain(25);
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 350);
    // Entering again shows that the burst of presses left the game playable, with the level back
    // at its first step.
    menus::enterLevel(player, 4);
    playUntil("lid");
}

// Both boards come up by themselves, whatever the bar is showing by then.
TEST_F(PimpleLevel, TouchAloneGetsOnWhenABoardMeetsTheLeaveQuestion) {
    const auto stayAndAccept = [&] {
        player.back();
        player.wait(6);
        // The question may or may not still be up when the board is due, so No is tapped only if
        // it is there.
        if (player.sees("Common_NO.png")) tapUntil(player, "Common_NO.png", "Common_NO.png", false);
        acceptReward(player);
    };
    playUntil("first reward");
    stayAndAccept();
    play("ointment", "second reward");
    stayAndAccept();
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 350);
}

TEST_F(PimpleLevel, TheColdPacksLineComesWithTheArrowsThatItNames) {
    playUntil("scanner");
    player.waitUntil("the line", [&] { return player.timesHeard("Lets give her a face treatment.mp3") > 0; });
    EXPECT_TRUE(player.sees(kScanner.inTray));
    // Counted as soon as the line is heard, with no wait between, so arrows that came later would
    // fail the test.
    EXPECT_EQ(player.findAll(kArrow).size(), 4);
}

TEST_F(PimpleLevel, TheColdPackBackInTheTrayAnswersTheFirstPress) {
    playUntil("scanner");
    for (const char* line : {"lines_0000s_0000_Group-49", "lines_0000s_0001_Shape-26-copy-43",
                             "lines_0000s_0002_Group-55", "lines_0000s_0003_Group-56"}) {
        SCOPED_TRACE(line);
        const Vec2 finger = player.waitFor(kScanner.inTray).toWindow.apply(kScanner.handle);
        player.press(finger);
        // Checked straight after the press, with no wait or second try. From the second round on,
        // the pack has only just come back to the tray.
        ASSERT_TRUE(player.sees(kScanner.inHand));
        // How far the finger is from the pack's tip. With the finger at (300, 200) and the tip at
        // (280, 260) it is (20, -60), so sliding to a line at (400, 700) puts the finger at (420,
        // 640) and the tip on the line.
        const Vec2 grip = finger - player.waitFor(kScanner.inHand).toWindow.apply(kScanner.tip);
        player.slideTo(placeOf(player, line) + grip, 0);
        player.release();
    }
}

}  // namespace
}  // namespace mira
