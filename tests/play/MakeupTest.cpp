/*
 * Plays level 5, where a face is made up with six products in a fixed order, and judges it by
 * pictures, sounds, coins and the colours of the frame itself. Products are reached one at a time
 * with the arrows, so a test has to know which one is on offer; the value of a Kind is also its
 * number of steps from the lenses. Paint is proved by comparing the face before and after a
 * stroke, with the eyes and tools brought to rest first. Coins are paid through the board that
 * follows a skip or the done button.
 */
#include <malloc.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "player/MakeupWalkthrough.h"
#include "player/Menus.h"
#include "player/Pulses.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace makeup;
using engine::Color;
using engine::Image;

// Places on her face, in window units.
constexpr Vec2 kLeftLid{233, 648};
constexpr Vec2 kRightCheek{461, 520};
constexpr Vec2 kLowerLip{326, 468};

constexpr const char* kOk = "common_OK.png";
constexpr const char* kDone = "Setting_done.png";

/// Filtering rounds a little differently as a layer's painted area grows.
bool looksAlike(Color one, Color other) {
    // The channels are widened to int before the subtraction, so a darker one does not wrap. Three
    // small differences add up: 4, 3 and 4 make 11 and still look alike, while 12 in one channel
    // alone does not.
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 12;
}

class Makeup : public Playing {
protected:
    void SetUp() override {
        menus::startLevel(player, 5);
        player.wait(1);
        // What was heard while the level opened must not count among a test's own sounds.
        player.forget();
    }

    void stepOn(int products) {
        // Steps are counted from the product on offer, so from the lenses a Kind can be passed as
        // it is: the liner is 1 step away, the shadow 2, the lipstick 5.
        for (int i = 0; i < products; ++i) nextProduct(player);
    }

    void skip() {
        player.tap("Common_skip.png");
        player.tap("Common_yes.png");
        player.waitForInput();
    }

    /// The window between the shade strip, the buttons and the table: the colour at each point.
    std::vector<std::pair<Vec2, Color>> face() {
        const Image frame = player.driver().picture();
        std::vector<std::pair<Vec2, Color>> pixels;
        for (int y = 400; y < 750; ++y) {
            for (int x = 100; x < 560; ++x) {
                // Points are counted from the bottom of a window of 768 by 1024 units, rows from
                // the top of a picture of whatever size. In a picture 2048 high, y 400 is 800
                // pixels up and so row 1247.
                const int row = frame.height - 1 - y * frame.height / 1024;
                pixels.push_back({{float(x), float(y)}, frame.at(x * frame.width / 768, row)});
            }
        }
        return pixels;
    }

    Color colourAt(Vec2 point) {
        const auto pixels = face();
        // The point has to be one that face visits: whole numbers, x from 100 to 559 and y from
        // 400 to 749. For any other, find returns the end, and there is nothing there to read.
        return std::ranges::find(pixels, point, &std::pair<Vec2, Color>::first)->second;
    }
};

using MakeupAtOnce = Playing;

// Built on the plain fixture, because the other one lets a second pass before the test begins, and
// here the tap has to come before the first pulse.
TEST_F(MakeupAtOnce, TheOpeningPulseLeavesAloneAButtonTappedBeforeIt) {
    menus::startLevel(player, 5);
    tapProduct(player, kLenses);
    player.wait(1.5);
    EXPECT_FALSE(isPulsing(player, "MV_Bottom_Pan_0.png"));
}

TEST_F(Makeup, WhileTheChildIsStillWhatComesNextPulsesAndWhatIsDoneDoesNot) {
    // The strip's lock, then the stillness.
    constexpr double kStillness = 5.5;
    tapProduct(player, kLenses);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, "Mv_Eyeball_Thumb_0.png")) << "a lens to choose";
    pickShade(player, kLenses, 3);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, "Pannel_3.png")) << "on to the liner";
    EXPECT_FALSE(isPulsing(player, "Mv_Eyeball_Thumb_0.png"));

    nextProduct(player);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, "MV_Bottom_Pan_1.png")) << "the liner's shades to open";
    tapProduct(player, kLiner);
    pickShade(player, kLiner, 1);
    player.wait(kStillness);
    // One picture serves as two cues. Before a shade is chosen its pulse asks for the shades,
    // afterwards for the pencil, and it takes the thumbnails falling still to tell the two apart.
    EXPECT_TRUE(isPulsing(player, "MV_Bottom_Pan_1.png")) << "the pencil, to draw with";
    EXPECT_FALSE(isPulsing(player, "MV_eyeliner_thumb_0.png"));
    paint(player, kLiner, 1);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, "Pannel_3.png")) << "on to the eye shadow";
    EXPECT_FALSE(isPulsing(player, "MV_Bottom_Pan_1.png"));
}

TEST_F(Makeup, ABlushShadeHandsTheCueToTheBrushThoughItLocksInputBeforeTheFingerIsLifted) {
    stepOn(kBlush);
    tapProduct(player, kBlush);
    pickShade(player, kBlush, 2);
    player.wait(6);
    EXPECT_TRUE(isPulsing(player, "Mv_Blushes_brush_2.png"));
    EXPECT_FALSE(isPulsing(player, "Mv_blushes_thumb_0.png"));
}

TEST_F(Makeup, FullPlayPays460Once) {
    const Walkthrough way = makeupWalkthrough();
    player.play(way, "lipstick");
    EXPECT_FALSE(player.sees(kDone));
    // The walkthrough's product steps stand in the order of Kind, so the lipstick's step is found
    // by its value.
    player.play({way.begin() + kLipstick, way.end()}, "reward");
    EXPECT_TRUE(player.sees("460"));
    EXPECT_FALSE(player.sees("Setting_close.png"));
    EXPECT_EQ(player.coins(), 0);

    // The place is kept because the button goes away during the twelve rounds. Both the tap and
    // the back key can accept the board, and between them they may pay the 460 only once.
    const Vec2 ok = player.waitFor(kOk).centre();
    for (int i = 0; i < 12; ++i) {
        player.tap(ok);
        player.back();
    }
    menus::awaitMap(player);
    EXPECT_EQ(player.coins(), 460);
    EXPECT_THAT(player.screens(), testing::ElementsAre("LevelScreen"));
}

// What one visit pays, over the orders of skip, its board's buttons, done and choosing again that matter.
TEST_F(Makeup, AVisitPaysForEachProductOnce) {
    enum Move { Lens, OtherLens, Lashes, Lipstick, AllSix, BlushAgain, Skip, Close, Ok, Back, Done };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        int coins;
        bool endsOnMap;
    };
    // The sums come from these prices: lenses 50, lashes 70, lipstick 80, all six 460. So lenses
    // and lipstick make 130, the lashes added later make 200, and after a lipstick paid by a skip
    // the done button has 380 left to pay.
    const Case cases[] = {
        {"a skip pays what was chosen, and closing stays", {Lens, Lipstick, Skip, Close}, 130, false},
        {"the same skip again pays nothing more", {Lens, Skip, Close, Skip, Close, Skip, Close}, 50, false},
        {"choosing again is not paid again", {Lens, Skip, Close, OtherLens, Skip, Close}, 50, false},
        {"a later skip pays only what is new", {Lens, Lipstick, Skip, Close, Lashes, Skip, Back}, 200, true},
        {"done pays what no skip has paid", {Lipstick, Skip, Close, AllSix, Done, Ok}, 460, true},
        {"done after a paid skip pays nothing", {AllSix, Skip, Close, BlushAgain, Done, Ok}, 460, true},
        {"a used done button is out of use", {AllSix, Skip, Close, Done, Close, Done}, 460, false},
    };
    const Walkthrough way = makeupWalkthrough();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int before = player.coins();
        // This has to follow what is on the screen, because goTo only counts steps from it. Each
        // case starts on a fresh visit, and so at the lenses again.
        int offered = kLenses;
        const auto goTo = [&](Kind kind) {
            for (; offered < kind; ++offered) nextProduct(player);
            for (; offered > kind; --offered) previousProduct(player);
        };
        for (const Move move : each.moves) {
            switch (move) {
                case Lens:
                    goTo(kLenses);
                    putOn(player, kLenses, 2);
                    break;
                // Picks from the strip that the Lens move left open, so no other product may come
                // between the two.
                case OtherLens: pickShade(player, kLenses, 5); break;
                case Lashes:
                    goTo(kLashes);
                    putOn(player, kLashes, 3);
                    break;
                case Lipstick:
                    goTo(kLipstick);
                    putOn(player, kLipstick, 4);
                    break;
                case AllSix:
                    goTo(kLenses);
                    // The walkthrough begins at the lenses and leaves the lipsticks on offer, and
                    // goTo does not see those steps.
                    offered = kLipstick;
                    player.play(way, "done");
                    break;
                case BlushAgain:
                    goTo(kBlush);
                    paint(player, kBlush, 2);
                    break;
                case Skip: skip(); break;
                case Close:
                    player.tap("Setting_close.png");
                    player.wait(1);
                    break;
                case Done:
                    player.tap(kDone);
                    player.wait(8);
                    break;
                case Ok:
                    player.tap(kOk);
                    player.wait(0.1);
                    break;
                case Back:
                    player.back();
                    player.wait(0.1);
                    break;
            }
        }
        player.wait(3);
        EXPECT_EQ(player.coins() - before, each.coins);
        EXPECT_EQ(player.screen(), each.endsOnMap ? "LevelScreen" : "makeup_view");
        // A case that ended on the make-up screen has to be left by hand. Either way the next one
        // enters from the map, so that nothing put on or paid for carries over.
        if (!each.endsOnMap) menus::leaveLevel(player);
        menus::awaitMap(player);
        menus::enterLevel(player, 5);
        player.wait(1);
    }
}

// Coloured bursts follow a second later, when the board stands.
TEST_F(Makeup, TheBoardGrowsAmongBurstsOfTheirOwnPaleColours) {
    // The colours of the bursts' own file, and where they go off. They burst behind the board, so the
    // popup's veil lies over them from the first frame: a purple of 0x36177d at 60 %.
    constexpr auto underTheVeil = [](Color own) {
        constexpr Color kVeil = Color::hex(0x36177d);
        // Four tenths of the burst and six of the veil, with 5 added to round to the nearest. The
        // red of white gives 1020 + 324 + 5, a tenth of which is 134, so white becomes 134, 116,
        // 177.
        const auto mix = [](uint8_t pale, uint8_t veil) { return uint8_t((pale * 4 + veil * 6 + 5) / 10); };
        return Color{mix(own.r, kVeil.r), mix(own.g, kVeil.g), mix(own.b, kVeil.b)};
    };
    constexpr Color kPale[] = {underTheVeil(Color::hex(0xffffff)), underTheVeil(Color::hex(0xffeb99)),
                               underTheVeil(Color::hex(0xffd6e8)), underTheVeil(Color::hex(0xd5f0ff))};
    constexpr Vec2 kBursts[] = {{56, 792}, {688, 791}, {64, 225}, {695, 253}};
    constexpr int kReach = 120;
    constexpr int kStarPixels = 400;
    const auto isPale = [&](Color c) {
        return std::ranges::any_of(kPale, [&](Color pale) { return looksAlike(c, pale); });
    };

    player.play(makeupWalkthrough(), "done");
    const Image before = player.driver().picture();
    player.tap(kDone);
    player.wait(0.1);
    player.snap("bursts round the growing board");
    const Image frame = player.driver().picture();
    // Round each, pixels that the veil alone would not have turned one of the pale colours: its stars.
    for (const Vec2 burst : kBursts) {
        int pale = 0;
        for (int y = std::max(0, int(burst.y) - kReach); y < std::min(1024, int(burst.y) + kReach); ++y) {
            for (int x = std::max(0, int(burst.x) - kReach); x < std::min(768, int(burst.x) + kReach); ++x) {
                const int column = x * frame.width / 768, row = frame.height - 1 - y * frame.height / 1024;
                const Color c = frame.at(column, row);
                // A pixel counts only if the veil does not explain it: one that was light before
                // and merely darkened to a pale colour is no star.
                pale += isPale(c) && !looksAlike(c, underTheVeil(before.at(column, row)));
            }
        }
        EXPECT_GT(pale, kStarPixels) << "a pale burst at " << burst.x << ", " << burst.y;
    }

    int green = 0;
    constexpr Vec2 kUpperRight = kBursts[1];
    for (int y = int(kUpperRight.y) - kReach; y < int(kUpperRight.y) + kReach; ++y) {
        for (int x = int(kUpperRight.x) - kReach; x < 768; ++x) {
            const Color c = frame.at(x * frame.width / 768, frame.height - 1 - y * frame.height / 1024);
            // Green has to lead both other channels by more than 40, which none of the four pale
            // colours does.
            green += c.g > c.r + 40 && c.g > c.b + 40;
        }
    }
    EXPECT_EQ(green, 0) << "the upper right burst is not tinted green";
}

TEST_F(Makeup, ASkippedBoardTicksBlushAndLipstickAtOnceAndCountsAllWithItsFirstCoin) {
    putOn(player, kLenses, 2);
    stepOn(kLipstick);
    putOn(player, kLipstick, 4);
    // The two taps are made here and not through skip, which waits until the board takes input; by
    // then the moments between the ticks have passed.
    player.tap("Common_skip.png");
    player.tap("Common_yes.png");
    const auto ticks = [this] { return player.findAll("common_right.png").size(); };
    player.wait(1.05);  // The board has grown, and the lipstick's coin is on its way.
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(player.sees("130"));
    // That makes 1.6 seconds since the answer. The total is whole at once, 50 for the lenses and
    // 80 for the lipstick.
    player.wait(0.55);
    EXPECT_EQ(ticks(), 2) << "the lenses follow half a second later";
    EXPECT_TRUE(player.sees("130")) << "the first coin to land counts both";
    player.waitForInput();
    EXPECT_TRUE(player.sees("130"));
    player.snap("skipped");
    player.tap("Setting_close.png");
    player.wait(1);
    EXPECT_EQ(player.coins(), 130);
}

TEST_F(Makeup, PaintComesOutUnderTheTipOfTheTool) {
    struct Case {
        Kind kind;
        const char* tool;
        /// The working end in the tool's picture, from its lower left corner.
        Vec2 tip;
        Vec2 target;
    };
    const Case cases[] = {{kLiner, "MV_Bottom_Pan_1.png", {30, 78}, kLeftLid},
                          {kShadow, "MV_Bottom_Pan_3.png", {40, 183}, kLeftLid},
                          {kBlush, "Mv_Blushes_brush_1.png", {50, 216}, kRightCheek},
                          {kLipstick, "MV_Bottom_Pan_8.png", {42, 234}, kLowerLip}};
    int offered = kLenses;
    for (const auto& [kind, tool, tip, target] : cases) {
        SCOPED_TRACE(tool);
        // Only the way still to go: 1 step to the liner, 1 to the shadow, 2 to the blush past the
        // lashes, and 1 to the lipsticks.
        stepOn(kind - std::exchange(offered, kind));
        if (kind != kLipstick) {
            tapProduct(player, kind);
            pickShade(player, kind, 1);
        }
        // The tool comes at its target from straight below, so all that it paints lies in one column.
        const Vec2 finger = fingerFor(kind, target);
        player.waitForInput();
        player.drag(finger - Vec2{0, 9}, finger);  // So that her eyes are already where they will end up.
        const auto before = face();
        takeTool(player, kind, 1);
        player.slideTo({finger.x, 150});
        player.slideTo(finger);
        EXPECT_LT(distance(player.find(tool)->toWindow.apply(tip), target), 2);
        player.snap(tool);
        player.release();
        player.wait(1);

        const auto after = face();
        int changesAtTheTip = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            const Vec2 offset = after[i].first - target;
            if (looksAlike(after[i].second, before[i].second)) continue;
            changesAtTheTip += offset.length() < 12;
            // A change may lie up to 37 units to either side and 30 above the target. Below there
            // is no limit, since the tool came up that way and painted as it went.
            ASSERT_TRUE(std::abs(offset.x) < 37 && offset.y < 30) << offset.x << ", " << offset.y;
        }
        EXPECT_GT(changesAtTheTip, 80);
    }
}

TEST_F(Makeup, HerEyesFollowTheFingerAndStayWhereItLeftThem) {
    const auto eyes = [this] { return player.waitFor("Mv_Eyeball_Use_0.png").centre(); };
    const Vec2 atRest = eyes();
    player.drag({100, 700}, {700, 700});
    player.wait(1);
    const Vec2 turned = eyes();
    EXPECT_GT(turned.x - atRest.x, 2);
    EXPECT_LT(turned.x - atRest.x, 6) << "they glance, and don't leave their sockets";
    // This drag ends lower and to the left, so the eyes have to end up left of where they rested
    // and below where the first drag sent them.
    player.drag({700, 300}, {100, 300});
    player.wait(1);
    EXPECT_LT(eyes().x, atRest.x);
    EXPECT_LT(eyes().y, turned.y);
}

TEST_F(Makeup, ABareFingerPaintsTheLayerThatIsReady) {
    // A stroke across her left lid, with the finger where a tool's would be.
    const auto changesOnTheLid = [this](Kind reach) {
        // The finger is placed where it would hold the tool, so that the paint comes out on the
        // lid, from 50 units left of its middle to 50 right.
        const Vec2 from = fingerFor(reach, kLeftLid - Vec2{50, 0}),
                   to = fingerFor(reach, kLeftLid + Vec2{50, 0});
        // Her eyes follow the finger, so they are sent first to where they will end up.
        player.drag(to - Vec2{0, 200}, to);
        player.wait(0.5);
        const auto before = face();
        player.drag(from, to);
        player.wait(0.5);
        const auto after = face();
        int changes = 0;
        // Starts as a single point on the lid, so with nothing changed the check below still
        // holds, and only the count tells.
        Rect changed = Rect::around(kLeftLid, {});
        for (size_t i = 0; i < after.size(); ++i) {
            if (looksAlike(after[i].second, before[i].second)) continue;
            changed = changed.united(Rect::around(after[i].first, {}));
            ++changes;
        }
        const Rect lid = Rect::around(kLeftLid, {180, 100});
        EXPECT_TRUE(lid.contains({changed.left(), changed.bottom()}) &&
                    lid.contains({changed.right(), changed.top()}))
            << changed.left() << "-" << changed.right() << ", " << changed.bottom() << "-" << changed.top();
        return changes;
    };
    stepOn(kShadow);
    tapProduct(player, kShadow);
    pickShade(player, kShadow, 3);
    player.waitForInput();
    EXPECT_GT(changesOnTheLid(kShadow), 200) << "the shadow's button readied its layer";

    paint(player, kShadow, 3);
    player.wait(1);
    EXPECT_EQ(changesOnTheLid(kShadow), 0) << "the applicator put away its layer with itself";

    previousProduct(player);
    tapProduct(player, kLiner);
    pickShade(player, kLiner, 2);
    player.waitForInput();
    EXPECT_GT(changesOnTheLid(kLiner), 80) << "the liner's layer stays ready without the pencil";

    player.tap("Common_skip.png");
    player.waitFor("Common_yes.png");
    // The liner's layer was ready a moment ago, so a zero here has to come from the question lying
    // over it.
    EXPECT_EQ(changesOnTheLid(kLiner), 0) << "nothing paints under the question";
}

TEST_F(Makeup, TheBlushCountsOnlyOnceItsPaintIsOnHerCheek) {
    const Walkthrough way = makeupWalkthrough();
    player.play(way, "blush");
    nextProduct(player);
    tapProduct(player, kBlush);
    pickShade(player, kBlush, 2);
    // Brought round from the side, the finger itself rubs her cheek, and the brush's tip, where the paint
    // comes out, is over her eye.
    takeTool(player, kBlush, 2);
    player.slideTo({700, 150});
    player.slideTo({700, kRightCheek.y});
    for (float x = 520; x >= 400; x -= 20) player.slideTo({x, kRightCheek.y}, 0.1f);
    player.snap("rubbed with the finger");
    player.release();
    // The lipstick is finished after it, so the blush is the one product that can still hold the
    // done button back.
    player.play({way.begin() + kLipstick, way.end()}, "done");
    EXPECT_FALSE(player.sees(kDone));

    previousProduct(player);
    putOn(player, kBlush, 2);
    player.waitForInput();
    EXPECT_TRUE(player.sees(kDone));
}

TEST_F(Makeup, APencilDraggedStraightFromTheTableMakesNoDrawingSound) {
    stepOn(kLiner);
    player.waitForInput();
    player.press(player.waitFor("MV_Bottom_Pan_1.png").centre());
    player.slideTo(fingerFor(kLiner, kLeftLid - Vec2{50, 0}));
    player.slideTo(fingerFor(kLiner, kLeftLid + Vec2{50, 0}));
    player.release();
    EXPECT_EQ(player.timesHeard("Cotton bud.mp3"), 0) << "it paints nothing";

    // The same sound is then heard for a line that does paint, which shows that the zero above was
    // not due to a wrong name.
    tapProduct(player, kLiner);
    pickShade(player, kLiner, 2);
    paint(player, kLiner, 2);
    EXPECT_GT(player.timesHeard("Cotton bud.mp3"), 0);
}

TEST_F(Makeup, ATouchEndingOnAButtonTogglesTheShadesAndToolsFollowOnlyWhileTheyShow) {
    const Vec2 lenses = player.waitFor("MV_Bottom_Pan_0.png").centre();
    // Where the touch ends is what matters: it began on her face and still works the button. The
    // reverse drag, from the button away, changes nothing.
    player.drag({330, 500}, lenses);
    player.wait(1);
    EXPECT_TRUE(player.sees("Pannel_2.png")) << "the lenses' shades opened";
    player.drag(lenses, {330, 500});
    player.wait(1);
    EXPECT_TRUE(player.sees("Pannel_2.png")) << "a touch ending elsewhere leaves them open";

    stepOn(kShadow);
    ASSERT_FALSE(player.sees("Pannel_2.png"));
    const Vec2 home = player.waitFor("MV_Bottom_Pan_3.png").centre();
    // The shades are closed, so the applicator is taken but stays on the table. That it was taken
    // shows further down, where a press elsewhere moves it.
    takeTool(player, kShadow);
    player.slideTo({330, 500});
    EXPECT_LT(distance(player.waitFor("MV_Bottom_Pan_3.png").centre(), home), 1) << "the shades are away";
    player.release();
    tapProduct(player, kShadow);
    player.waitForInput();
    player.press({330, 300});
    player.slideTo({330, 500});
    EXPECT_GT(distance(player.waitFor("MV_Bottom_Pan_3.png").centre(), home), 100)
        << "the applicator that was taken follows once the shades show";
    player.release();
    EXPECT_LT(distance(player.waitFor("MV_Bottom_Pan_3.png").centre(), home), 1);
}

TEST_F(Makeup, TheLastLipstickIsTakenByItsTopUnderTheDimmedArrow) {
    stepOn(kLipstick);
    constexpr const char* kLast = "MV_Bottom_Pan_14.png";
    const SeenNode arrow = player.waitFor("Pannel_3.png");
    ASSERT_LT(arrow.opacity, 255) << "no product follows the lipsticks";
    const Rect lipstick = player.waitFor(kLast).box;
    // The part of the lipstick that also lies under the arrow. A touch in its middle could go to
    // either of them, which is what the test needs.
    const Rect top = lipstick.clipped(arrow.box);
    ASSERT_FALSE(top.isEmpty());
    player.forget();

    player.press(top.centre());
    player.slideTo(fingerFor(kLipstick, kLowerLip));
    player.snap("last lipstick in hand");
    EXPECT_GT(distance(player.waitFor(kLast).centre(), lipstick.centre()), 200)
        << "the lipstick is in the hand";
    player.release();
    player.wait(1);
    EXPECT_LT(distance(player.waitFor(kLast).centre(), lipstick.centre()), 1);
    EXPECT_EQ(player.timesHeard("Tool Entry & Exit 1.mp3"), 0) << "the dimmed arrow turned nothing";
    EXPECT_TRUE(player.sees("MV_Bottom_Pan_7.png"));
}

TEST_F(Makeup, EachLayerKeepsItsShadeAndAStepBackBringsTheFirst) {
    stepOn(kBlush);
    paint(player, kBlush, 0);
    const Color firstShade = colourAt(kRightCheek);
    putOn(player, kBlush, 5);
    EXPECT_FALSE(looksAlike(colourAt(kRightCheek), firstShade));
    stepOn(1);
    paint(player, kLipstick, 5);
    const Color lip = colourAt(kLowerLip);
    EXPECT_GT(lip.b, lip.r) << "the sixth lipstick is blue";

    previousProduct(player);
    // The brush is still the one of shade 5, picked last, yet the layer lays the first colour
    // again.
    paint(player, kBlush, 5);
    EXPECT_TRUE(looksAlike(colourAt(kRightCheek), firstShade)) << "stepping back brought the first blush";
    // The lipstick is taken up again sooner than the painting layer takes a new colour, and needs none.
    player.tap("Pannel_3.png");
    player.wait(0.2);
    paint(player, kLipstick, 5);
    EXPECT_EQ(colourAt(kLowerLip), lip);
}

TEST_F(Makeup, TheStripPagesRemembersAndCloses) {
    player.tap("Pannel_4.png");
    tapProduct(player, kLenses);
    // Shades 6 and 2 are on different pages, so the thumbnail of 2 is now out of sight, and
    // picking it next has to turn the page back.
    pickShade(player, kLenses, 6);
    EXPECT_TRUE(player.sees("Mv_Eyeball_Use_6.png"));
    EXPECT_FALSE(player.sees("Mv_Eyeball_Thumb_2.png"));
    pickShade(player, kLenses, 2);

    stepOn(1);
    EXPECT_FALSE(player.sees("Pannel_2.png"));
    tapProduct(player, kLiner);
    player.tap("Pannel_5.png");
    EXPECT_TRUE(player.sees("MV_eyeliner_thumb_2.png")) << "the liners have one page";
    EXPECT_FALSE(player.sees("select_Effect.png"));

    previousProduct(player);
    tapProduct(player, kLenses);
    // The mark has to lie on the thumbnail of shade 2, the last one picked, although the strip was
    // closed and another product was visited in between.
    EXPECT_LT(distance(player.waitFor("select_Effect.png").centre(),
                       player.waitFor("Mv_Eyeball_Thumb_2.png").centre()),
              1);
    tapProduct(player, kLenses);
    EXPECT_FALSE(player.sees("Pannel_2.png"));
}

TEST_F(Makeup, TheNarratorDoesNotNag) {
    const auto praises = [this] {
        int count = 0;
        for (const char* line : {"PERFECT", "Fantastic", "I LOVE THIS ", "Fabulous'", "Gorgeous"}) {
            count += player.timesHeard(std::string(line) + ".mp3");
        }
        return count;
    };
    // The taps open, close and open the strip, so it is open for the picks that follow, and the
    // invitation may be spoken only once in all that.
    for (int i = 0; i < 3; ++i) tapProduct(player, kLenses);
    EXPECT_EQ(player.timesHeard("select the eye lenses.mp3"), 1);
    pickShade(player, kLenses, 1);
    pickShade(player, kLenses, 2);
    EXPECT_EQ(praises(), 1);

    player.wait(3.5);
    // After the pause one more praise and one more invitation are due, so each count goes from 1
    // to 2.
    pickShade(player, kLenses, 3);
    tapProduct(player, kLenses);
    EXPECT_EQ(praises(), 2);
    EXPECT_EQ(player.timesHeard("select the eye lenses.mp3"), 2);
}

TEST_F(Makeup, EveryShadeGoesOnAndLooksDifferent) {
    for (const Kind kind : {kLenses, kLiner, kShadow, kLashes, kBlush, kLipstick}) {
        if (kind != kLenses) stepOn(1);
        if (kind != kLipstick) tapProduct(player, kind);
        std::vector<decltype(face())> looks;
        // Shades go from the last to the first: 2 to 0 for the liner, 7 to 0 for the others. That
        // makes 3 liners and 5 times 8 others, 43 looks, each compared with the earlier ones of
        // its own product.
        for (int shade = (kind == kLiner ? 3 : 8) - 1; shade >= 0; --shade) {
            if (kind != kLipstick) pickShade(player, kind, shade);
            if (kind != kLenses && kind != kLashes) paint(player, kind, shade);
            // The comparison below is exact, so anything still moving in the frame would make two
            // equal shades pass as different.
            player.wait(3);
            player.snap(engine::formatText("product %d shade %d", kind, shade));
            const auto look = face();
            EXPECT_EQ(std::ranges::count(looks, look), 0) << kind << ", " << shade;
            looks.push_back(look);
        }
    }
}

TEST_F(Makeup, TenVisitsTakeNoMoreMemoryThanOne) {
    const auto bytesAfterAVisit = [this] {
        player.wait(1);
        stepOn(kLiner);
        putOn(player, kLiner, 1);
        player.driver().picture();
        menus::leaveLevel(player);
        player.forget();
        // The map's pictures are decoded and sent by the time it is drawn, and those that it holds for later
        // soon after.
        player.driver().picture();
        engine::Texture::sendAll();
        const struct mallinfo2 heap = mallinfo2();
        menus::enterLevel(player, 5);
        // Blocks from the ordinary heap plus those mapped on their own, as large ones usually are.
        // One figure without the other would miss part of a leak.
        return heap.uordblks + heap.hblkhd;
    };
    const size_t afterOne = bytesAfterAVisit();
    if (afterOne == 0) GTEST_SKIP() << "a sanitizer keeps the heap, and looks for leaks itself";
    // Visits 2 to 9 run here and the tenth in the check below, so nine visits together may add
    // less than 1,048,576 bytes. A leak of a ninth of that on each visit is enough to fail.
    for (int visit = 2; visit < 10; ++visit) bytesAfterAVisit();
    constexpr size_t kThirdOfALayer = 1 << 20;
    EXPECT_LT(bytesAfterAVisit(), afterOne + kThirdOfALayer);
}

}  // namespace
}  // namespace mira
