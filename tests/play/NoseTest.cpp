/*
 * Plays level 1 through the player's taps and drags, then checks what can be seen, heard, worn and
 * counted. The fixture enters the level from the map, and its helpers either walk a named range of
 * steps or skip whole scenes to their reward boards. Both act on the same player, so a test has to
 * join the walkthrough at the step that fits the scene it has skipped to. Coins, diamonds and the
 * stack of screens carry over between those calls, and many expectations are running totals built
 * on them.
 */
#include "player/Eyes.h"
#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "player/NoseWalkthrough.h"
#include "player/Treatment.h"
#include "shell/Reminder.h"
#include "support/Playing.h"

namespace mira {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Every reward board has it, whatever its size.
constexpr const char* kCaption = "common_reward_02.png";
// The board is recognised by its caption, since its panel may differ with its size.
constexpr const char* kRewardBoard = kCaption;
constexpr const char* kNoticeBoard = "common_Notice_popup.png";
constexpr const char* kQuestion = "Common_Skip_panel.png";
constexpr const char* kPlasterBox = "Noseview4_paneltool4.png";

// A test calls start, or enters the level through the menus itself, before using the helpers that
// act inside a scene.
class Nose : public Playing {
protected:
    // The default of 20 is exactly the price of the plasters, so a full play ends with no diamonds
    // left.
    void start(int diamonds = 20) {
        menus::startWith(player, 1, 0, diamonds);
        menus::goToMap(player);
        menus::enterLevel(player, 1);
    }

    /// From the step `first` up to, but without, the step `until`.
    void play(const std::string& first, const std::string& until) {
        // Both iterators have to come from one list, so the walkthrough is held in a local. If no
        // step is called `first`, the range is empty.
        const Walkthrough all = noseWalkthrough();
        player.play({std::ranges::find(all, first, &Step::name), all.end()}, until);
    }

    /// Long enough for any popup to come to rest, and until input is back.
    void settle() {
        player.wait(1.5);
        player.waitForInput();
    }

    // Like tap below, this returns with the picture at rest. A test that looks at the moment right
    // after a touch calls the player directly instead.
    void back() {
        player.back();
        settle();
    }

    void tap(const std::string& picture) {
        player.tap(picture);
        settle();
    }

    // Leaves the reward board open and unpaid, so the caller can accept it, close it or press
    // Back.
    void skipToBoard() {
        treatment::skipStage(player);
        treatment::awaitReward(player);
    }

    // Accepts each board with OK, which leads on to the next scene: after start, a count of 3 ends
    // in the fourth scene. The last board is not for this helper, as accepting it leaves the
    // level.
    void skipScenes(int count) {
        for (int i = 0; i < count; ++i) {
            skipToBoard();
            tap("common_OK.png");
        }
    }

    // Stops in the fourth scene just before the box is touched, with the diamonds unspent. The
    // three skipped boards have no finished steps to pay for, so coins are still 0 here.
    void reachPlasterBox(int diamonds) {
        start(diamonds);
        skipScenes(3);
        play("stitch 1", "plaster box");
    }

    // Counts the ticks on whichever board is open, the notice board or the reward board, so it
    // means something only while one is shown.
    size_t ticks() { return player.findAll("common_right.png").size(); }

    /// Steps on while the condition holds, and fails at any frame where a corner of the window is left
    /// undimmed. The board itself may reach the edges as it wobbles, but never the corners. Gives the number
    /// of frames looked at.
    int expectVeiledCornersWhile(const Player::Condition& condition) {
        // Two units in from each corner of the 768 by 1024 window.
        constexpr Vec2 kCorners[] = {{2, 2}, {766, 2}, {2, 1022}, {766, 1022}};
        int frame = 0;
        for (; condition(); ++frame) {
            const engine::Image picture = player.driver().picture();
            for (const Vec2 corner : kCorners) {
                // Window units are scaled to the picture's pixels, and y is turned over because
                // the window counts it from the bottom and the picture from the top. In a picture
                // of 768 by 1024, the corner (2, 2) is read at column 2, row 1021.
                const engine::Color pixel =
                    picture.at(int(corner.x * float(picture.width) / 768),
                               picture.height - 1 - int(corner.y * float(picture.height) / 1024));
                // Even white stays this dark under the veil's purple.
                EXPECT_TRUE(pixel.r < 140 && pixel.g < 120)
                    << "bare at (" << corner.x << ", " << corner.y << ") in frame " << frame;
            }
            player.wait(1.0 / 60);
        }
        // Callers check this count, because a condition that is false from the start would
        // otherwise pass without a single frame being looked at.
        return frame;
    }

    std::vector<std::string> miraWears() { return player.find("Girl.json").value().slots; }
    // In window units, so it can be compared with the centres and boxes of pictures. An unknown
    // bone name throws.
    Vec2 bone(const std::string& name) { return player.find("Girl.json").value().bones.at(name); }

    /// Where the picture's drawn pixels lie now, whatever blank margin its file has.
    std::optional<Rect> drawn(const std::string& picture) {
        // Composed afresh at each call, so the box belongs to the present frame. The result is
        // empty when nothing of the picture is drawn.
        engine::Canvas canvas = player.driver().compose();
        return drawnBox(canvas, picture);
    }
};

// Each range stops just past a board's payment, so the sums grow board by board: 110, 235, 325 and
// at last 445. The third check comes with the fourth board still open and unpaid.
TEST_F(Nose, FullPlayPaysEachBoardAndReturnsToTheMap) {
    start();
    play("glasses", "cotton bud");
    EXPECT_EQ(player.coins(), 110);
    play("cotton bud", "tweezers");
    EXPECT_EQ(player.coins(), 110 + 125);
    play("tweezers", "reward 4");
    EXPECT_EQ(player.coins(), 110 + 125 + 90);
    EXPECT_THAT(player.screens(), ElementsAre("Noseview", "Noseview4"));
    play("reward 4", "map");
    EXPECT_EQ(player.find("Girl.json").value().animation, "Laugh");
    play("map", {});

    EXPECT_EQ(player.coins(), 110 + 125 + 90 + 120);
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));
    for (const char* line :
         {"Remove her specs.mp3", "Its xray time.mp3", "Drag the light.mp3", "Make a cut.mp3",
          "Put a supporter.mp3", "Select your favorite  bandage.mp3", "FUll Partical.mp3"}) {
        EXPECT_EQ(player.timesHeard(line), 1) << line;
    }
}

// The first purchase takes 45 down to 25. After the restart the same steps are played again, and
// paying a second time would leave 5.
TEST_F(Nose, ThePlastersAreBoughtOnceAndForAll) {
    reachPlasterBox(45);
    play("plaster box", "plasters");
    EXPECT_EQ(player.diamonds(), 25);

    player.restart();
    menus::goToMap(player);
    menus::enterLevel(player, 1);
    skipScenes(3);
    play("stitch 1", {});
    EXPECT_EQ(player.diamonds(), 25);
}

// The first scene is left before the syringe and pays 40 instead of its full 110. The next two
// boards pay 35 between them, while the last pays its 120 even when skipped.
TEST_F(Nose, SkippedScenesPayWhatTheirBoardsCounted) {
    start();
    play("glasses", "syringe");
    skipScenes(1);
    EXPECT_EQ(player.coins(), 40);
    play("cotton bud", "knife");
    skipScenes(2);
    EXPECT_EQ(player.coins(), 40 + 35);
    skipToBoard();
    // A bare tap, as settling would wait past the moment of interest, one second on, when the
    // first scene is on view again and must not show its leftover tool.
    player.tap("common_OK.png");
    player.wait(1);
    EXPECT_FALSE(player.sees("Noseview_paneltool4.png")) << "the tool that was skipped in the first scene";
    EXPECT_FALSE(player.sees(kRewardBoard));
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 40 + 35 + 120);
}

// The skipped board is dismissed once by its close button and once by Back. The full 110 at the
// end shows that neither round lost a finished step or counted one twice.
TEST_F(Nose, ClosingASkippedBoardPaysNothingAndPlayGoesOn) {
    start();
    play("glasses", "x-ray");
    skipToBoard();
    EXPECT_EQ(ticks(), 1u);
    tap("Setting_close.png");
    skipToBoard();
    back();
    EXPECT_FALSE(player.sees(kRewardBoard));
    EXPECT_EQ(player.coins(), 0);

    play("x-ray", "reward 1");
    // A board reached by finishing the scene can only be accepted, so it has no close button.
    EXPECT_FALSE(player.sees("Setting_close.png"));
    play("reward 1", "cotton bud");
    EXPECT_EQ(player.coins(), 110);
}

TEST_F(Nose, TheVeilCoversTheWholeWindowWhileTheBoardGrowsAndShrinks) {
    start();
    play("glasses", "x-ray");
    treatment::skipStage(player);
    player.waitUntil(
        "the board", [&] { return player.sees(kCaption); }, 1);
    // More than 30 frames at 60 a second means the growing board was watched for over half a
    // second.
    EXPECT_GT(expectVeiledCornersWhile([&] { return !player.isInputOn(); }), 30);
    // A skipped board's close button lets it shrink away over the scene, which stays.
    player.tap("Setting_close.png");
    EXPECT_GT(expectVeiledCornersWhile([&] { return player.sees(kCaption); }), 20);
}

TEST_F(Nose, ABoardPaysItsFullCountOnceHoweverItIsHammered) {
    start();
    play("glasses", "count 1");
    // The place is remembered because the button goes away with the board, while the taps go on at
    // the same point.
    const Vec2 ok = player.waitFor("common_OK.png").centre();
    // The limit on the driver's clock ends the loop if the scene never changes, and the checks
    // below then fail instead of the test hanging.
    while (player.screen() == "Noseview" && player.driver().time() < 120) {
        player.back();
        player.tap(ok);
    }
    player.tap(ok);
    settle();
    EXPECT_EQ(player.coins(), 110);
    EXPECT_THAT(player.screens(), ElementsAre("Noseview", "Noseview2"));
}

// Opens one popup at a time and expects a single Back to close it. With nothing open, Back brings
// up the same question panel as the skip button, and a second Back takes it away. Playing on
// afterwards shows that the scene still takes input.
TEST_F(Nose, BackClosesEachPopupAndOtherwiseAsksWhetherToLeave) {
    start();
    play("glasses", "x-ray");
    tap("common_Notice_popup_Front.png");
    player.snap("notice board");
    EXPECT_EQ(ticks(), 1u);
    back();
    EXPECT_FALSE(player.sees(kNoticeBoard));

    tap("Common_skip.png");
    player.snap("skip question");
    back();
    EXPECT_FALSE(player.sees(kQuestion));

    menus::openExchange(player);
    settle();
    back();
    EXPECT_FALSE(player.sees("PopUp_Bg.png"));

    back();
    EXPECT_TRUE(player.sees(kQuestion));
    back();
    EXPECT_FALSE(player.sees(kQuestion));
    play("x-ray", "syringe");
}

// With 20 diamonds the box can just be bought. The play stops with the last board open, so the 120
// coins can only come from Back accepting it.
TEST_F(Nose, BackAcceptsTheLastBoardAndEndsTheLevel) {
    reachPlasterBox(20);
    play("plaster box", "reward 4");
    player.back();
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 120);
}

// Skipping 1, 2 or 3 scenes means leaving from scene 2, 3 or 4. The player is not restarted
// between rounds, so a screen left on the stack would show up here.
TEST_F(Nose, LeavingFromALaterSceneLeavesTheMapAlone) {
    menus::goToMap(player);
    for (const int skipped : {1, 2, 3}) {
        menus::enterLevel(player, 1);
        skipScenes(skipped);
        menus::leaveLevel(player);
        EXPECT_THAT(player.screens(), ElementsAre("LevelScreen")) << "from scene " << skipped + 1;
    }
}

TEST_F(Nose, ATapOnEitherLensTakesTheGlassesOff) {
    menus::goToMap(player);
    for (const float x : {290.f, 470.f}) {
        menus::enterLevel(player, 1);
        // Proves that she has her glasses on again at each new entry; without it the check after
        // the tap could pass for nothing.
        ASSERT_THAT(miraWears(), Contains("Googles"));
        player.tap(Vec2{x, 634});
        EXPECT_THAT(miraWears(), Not(Contains("Googles"))) << x;
        menus::leaveLevel(player);
    }
}

TEST_F(Nose, AMissedDropReturnsTheToolEvenOneSnatchedAsItSlidesIn) {
    constexpr const char* kIceBag = "Noseview_paneltool2.png";
    start();
    play("glasses", "ice bag");
    // Grabbed as soon as it is seen, near the right edge of the 768 wide window and far from its
    // resting place at 379.
    player.waitUntil("the ice bag", [&] { return player.sees(kIceBag); });
    player.drag({760, 110}, {600, 400});
    EXPECT_FALSE(player.sees(kIceBag));
    settle();

    // The picture in the hand is gone and the one on the tray is back at its own place, not where
    // it was snatched.
    EXPECT_FALSE(player.sees("Noseview_paneltool2_1.png"));
    EXPECT_NEAR(player.waitFor(kIceBag).centre().x, 379, 1);
    EXPECT_TRUE(player.sees("Common_skip.png"));
    play("ice bag", "x-ray");
    EXPECT_THAT(miraWears(), Not(Contains("Nose-Injury")));
}

TEST_F(Nose, TheIceBagKeepsItsSizeFromTrayToHand) {
    constexpr const char* kOnTray = "Noseview_paneltool2.png";
    start();
    play("glasses", "ice bag");
    player.waitFor(kOnTray);
    // It pulses on its tray: at the top of a pulse it has its own size.
    float onTray = 0;
    // Sixty frames cover one second of pulsing, and the largest width is kept. The box is read
    // without a check, which relies on the wait above having found the bag.
    for (int frame = 0; frame < 60; ++frame, player.wait(1.0 / 60))
        onTray = std::max(onTray, drawn(kOnTray)->width);
    treatment::hold(player, kOnTray);
    player.wait(0.1);
    EXPECT_NEAR(drawn("Noseview_paneltool2_1.png").value().width, onTray, onTray * 0.03f);
    player.release();
}

TEST_F(Nose, TheLampComesInAboveTheTrayAndShinesFromBesideHerMouth) {
    constexpr const char* kLamp = "Noseview_Lamp.png";
    start();
    play("glasses", "cloth");
    // It comes with the cloth's tray, a second after the last push of the plunger.
    std::set<float> placesOnTheWay;
    // Follows 150 frames, or 2.5 seconds. The overlap is tested only in frames where both lamp and
    // tray are drawn, so the distinct places counted below prove that the lamp was caught moving.
    for (int frame = 0; frame < 150; ++frame, player.wait(1.0 / 60)) {
        const std::optional<Rect> lamp = drawn(kLamp), tray = drawn("PV_Tray.png");
        if (lamp) placesOnTheWay.insert(lamp->x);
        if (lamp && tray) {
            EXPECT_FALSE(lamp->intersects(*tray)) << "at " << player.driver().time() << " s";
        }
    }
    EXPECT_GT(placesOnTheWay.size(), 10u) << "the lamp was seen as it came";

    play("cloth", "count 1");
    // Her mouth is about 80 wide, and her chin lies under it.
    EXPECT_GT(drawn(kLamp).value().x, bone("mouth").x + 40);
}

TEST_F(Nose, EachStitchSpinsTheNeedleClearOfHerEyes) {
    start();
    skipScenes(3);
    EyeWatch watch;
    player.driver().watch([&] {
        engine::Canvas canvas = player.driver().compose();
        watch.look(canvas, player.screen(), "stitching");
    });
    play("stitch 1", "tube on the stitches");
    // The callback holds references to the locals of this test, so it is taken off before they go
    // out of scope.
    player.driver().watch(nullptr);
    // A needle with no entry passes the check below, so it must first be certain that enough
    // frames were looked at.
    ASSERT_GT(watch.framesSeenOn().at("Noseview4"), 100);
    const auto needle = watch.worst().find({"Noseview4", "Noseview4_movetool1.png"});
    if (needle != watch.worst().end()) {
        EXPECT_LE(needle->second.worstAtOnce(), 0.05f) << needle->second.during;
    }
}

// Her glasses and her bruise are gone however much was skipped, and she wears the plasters chosen for her.
TEST_F(Nose, SheLaughsAtTheEndTreatedAndWithTheChosenPlasters) {
    constexpr const char* kPlasters[] = {"Noseview4_inner_use1.png", "Noseview4_inner_use6.png",
                                         "Noseview4_inner_use7.png"};
    start();
    skipScenes(3);
    play("stitch 1", "map");
    ASSERT_EQ(player.screen(), "Noseview");
    EXPECT_THAT(miraWears(), Not(Contains("Googles")));
    EXPECT_THAT(miraWears(), Not(Contains("Nose-Injury")));

    // Kept relative to the bone, not the window, so that they can be compared again after she has
    // moved.
    std::vector<Vec2> fromNose;
    for (const char* plaster : kPlasters) {
        const std::optional<SeenNode> seen = player.find(plaster);
        ASSERT_TRUE(seen) << plaster;
        fromNose.push_back(seen->centre() - bone("Nose-Injury"));
        EXPECT_NEAR(fromNose.back().x, 0, 5) << plaster;
        EXPECT_GT(fromNose.back().y, -20) << plaster << " above her mouth";
        EXPECT_LT(fromNose.back().y, 50) << plaster << " below her brows";
    }
    // Window y grows upwards, so the first plaster lies highest.
    EXPECT_GT(fromNose[0].y, fromNose[2].y) << "in the order they were stuck on";
    // She giggles, and they stay on her nose.
    player.wait(0.3);
    for (size_t i = 0; i < std::size(kPlasters); ++i) {
        const Vec2 now = player.find(kPlasters[i]).value().centre() - bone("Nose-Injury");
        EXPECT_NEAR(now.y, fromNose[i].y, 0.5f) << kPlasters[i];
    }
}

TEST_F(Nose, ACutGoesOnWhereItWasLeftAndTheBoneIsSetOnlyUpwards) {
    start();
    skipScenes(1);
    play("cotton bud", "cut");
    settle();
    const Vec2 knife = player.waitFor("Noseview2_Usetool2.png").centre();
    // Only part of the way down: the praise must not be heard yet, and the walkthrough then
    // finishes the cut from there.
    player.drag(knife, knife - Vec2{0, 100});
    EXPECT_EQ(player.timesHeard("You're doing good.mp3"), 0);
    play("cut", "set the bone");

    settle();
    const Vec2 tweezers = player.waitFor("Noseview3_part1.png").centre();
    // First 60 the wrong way, then 25 upwards, which is too short. Neither may set the bone, and
    // the walkthrough's own step must still work afterwards.
    player.drag(tweezers, tweezers - Vec2{0, 60});
    player.drag(tweezers, tweezers + Vec2{0, 25});
    EXPECT_EQ(player.timesHeard("Bone sliding.mp3"), 0);
    play("set the bone", "rub the crack");
}

// 19 is one short of the price, so the unlock button must neither take diamonds nor open the lock.
TEST_F(Nose, TooFewDiamondsLeaveTheLockOn) {
    reachPlasterBox(19);
    tap(kPlasterBox);
    tap("unlock_button.png");
    back();
    EXPECT_FALSE(player.sees("unlock_popup.png"));
    EXPECT_TRUE(player.sees("Unlock_Lock.png"));
    EXPECT_EQ(player.diamonds(), 19);

    skipToBoard();
    // The scene has four steps to tick, and only the one that needs the plasters is missing.
    EXPECT_EQ(ticks(), 3u) << "the rest of the scene still counts";
}

TEST_F(Nose, WhileAToolIsDrawnDownTheNoseTheArrowPointsDown) {
    const auto expectArrowDown = [this](const char* stroke) {
        const std::optional<SeenNode> arrow = player.find("Common_ArrowIndication.png");
        ASSERT_TRUE(arrow) << "before " << stroke;
        // The last tip must lie more than 10 units under the arrow's centre, as y grows upwards.
        EXPECT_LT(treatment::arrowTips(player).back().y, arrow->centre().y - 10) << "before " << stroke;
    };
    start();
    skipScenes(1);
    play("cotton bud", "cut");
    expectArrowDown("the cut");

    skipScenes(2);
    play("stitch 1", "bandage");
    expectArrowDown("the bandage");
}

TEST_F(Nose, TooFewDiamondsAskToGoAndWinSomeInTheHub) {
    // Ten widths are taken over a second. A box at rest gives one value, so more than two
    // different ones mean that it is moving.
    const auto isPulsing = [this] {
        std::set<float> widths;
        for (int i = 0; i < 10; ++i, player.wait(0.1)) widths.insert(player.waitFor(kPlasterBox).box.width);
        return widths.size() > 2;
    };
    reachPlasterBox(19);
    tap(kPlasterBox);
    tap("unlock_button.png");
    EXPECT_FALSE(player.sees("unlock_popup.png"));
    EXPECT_TRUE(player.sees("Question_Play.png")) << "the question shows where Yes leads";
    player.snap("more diamonds");

    tap("Common_NO.png");
    EXPECT_FALSE(player.sees("Question_Play.png"));
    EXPECT_TRUE(player.sees("Unlock_Lock.png"));
    EXPECT_TRUE(isPulsing()) << "the box asks to be tapped again";
}

TEST_F(Nose, DiamondsWonInTheHubThatTheQuestionOpensBuyThePlastersAndTheLevelGoesOn) {
    constexpr int kFew = 19;
    reachPlasterBox(kFew);
    tap(kPlasterBox);
    tap("unlock_button.png");
    EXPECT_EQ(player.timesHeard("More diamonds.mp3"), 1) << "the question is asked aloud";
    player.tap("Common_yes.png");
    player.waitFor("ViewClose.png");
    EXPECT_THAT(player.screens(), ElementsAre("Noseview", "Noseview4")) << "the hub lies over the scene";
    // Clears what was heard earlier, so that the count below covers only the time under the hub.
    player.forget();
    // One second longer than the reminder waits before a line, so one still running in the scene
    // below would have spoken.
    player.wait(Reminder::kLineSeconds + 1);
    EXPECT_EQ(player.timesHeard("Select your favorite  bandage.mp3"), 0)
        << "the scene keeps quiet under the hub";

    player.play(planeWalkthrough());
    const int won = player.diamonds() - kFew;
    ASSERT_GE(kFew + won, 20) << "the round earned enough";
    player.tap("ViewClose.png");
    settle();
    EXPECT_THAT(player.screens(), ElementsAre("Noseview", "Noseview4"));
    EXPECT_TRUE(player.sees("Unlock_Lock.png")) << "back at the box, still to be bought";

    play("plaster box", "reward 4");
    // The price comes off the total: if the round won 6, then 19 + 6 - 20 leaves 5.
    EXPECT_EQ(player.diamonds(), kFew + won - 20);
    EXPECT_FALSE(player.sees("Unlock_Lock.png"));
    EXPECT_EQ(ticks(), 4u) << "every step of the scene was kept";
    play("reward 4", {});
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));
    EXPECT_EQ(player.coins(), 120) << "the skipped boards paid nothing, the level's end its own";
    EXPECT_EQ(player.diamonds(), kFew + won - 20);
}

TEST_F(Nose, ATapOnThePlasterBoxStopsItsPulseUntilTheChildHasBeenStillEvenWhenItBuysTheBox) {
    reachPlasterBox(20);
    const auto width = [this] { return player.waitFor(kPlasterBox).box.width; };
    tap(kPlasterBox);
    // A bare tap, so that the time noted next is that of the touch and not of the popup coming to
    // rest.
    player.tap("unlock_button.png");
    const double bought = player.driver().time();
    player.wait(1);
    EXPECT_FALSE(player.sees("Unlock_Lock.png"));
    const float still = width();
    // Up to the reminder's cue the width must be exactly the same in each sample, as even a slight
    // pulse would change it.
    while (player.driver().time() < bought + Reminder::kCueSeconds) {
        EXPECT_EQ(width(), still);
        player.wait(0.1);
    }
    player.wait(1.5);
    EXPECT_NE(width(), still) << "bought, it is wanted again, to be opened";
}

TEST_F(Nose, TheClosedUnlockPopupTakesNoTaps) {
    reachPlasterBox(20);
    tap(kPlasterBox);
    // Both places are noted while the popup is open, as its buttons cannot be found once it has
    // closed.
    const Vec2 unlock = player.waitFor("unlock_button.png").centre();
    const Vec2 close = player.waitFor("unlock_close.png").centre();
    tap("unlock_close.png");

    player.forget();
    // The third point is the middle of the window. With 20 diamonds in hand, a hidden unlock
    // button that still listened would buy the box, so the unchanged count is a real test.
    for (const Vec2 point : {unlock, close, Vec2{384, 512}}) player.tap(point);
    EXPECT_EQ(player.timesHeard("Tap Button.mp3"), 0);
    EXPECT_EQ(player.diamonds(), 20);
}

}  // namespace
}  // namespace mira
