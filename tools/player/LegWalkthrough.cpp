/*
 * Plays the leg's treatment in three parts, each closed by the counting board and its reward, and
 * then returns to the map. Most tools go through use, and the functions here handle the gestures
 * that need more: rubbing, a cut in two strokes, lifting chips, repeated stitches and straps.
 * Steps that repeat share one function, which finds its target anew each time.
 */
#include "player/LegWalkthrough.h"

#include "player/Menus.h"
#include "player/Treatment.h"

namespace mira {
namespace {

using namespace treatment;

constexpr Tool kIceBag{"Pannl_items1.png", "Pannl_items1.png", {80, 46}};
constexpr Tool kXRay{"Pannl_items2.png", "Pannl_items2.png", {120, 92}};
constexpr Tool kCutter{"Pannl_items3.png", "cutter_use.png", {183, 7}};
constexpr Tool kFirstTong{"Pannl_items4.png", "plucker_1_use.png", {199, 60}};
constexpr Tool kSecondTong{"Pannl_items5.png", "plucker_2_use.png", {13, 65}};
constexpr Tool kTube{"Pannl_items6.png", "Pannl_items6_use.png", {868, 1140}};
constexpr Tool kBoneCutter{"Pannl_items7.png", "blade.png", {73, 85}};
constexpr Tool kNeedle{"Pannl_items8.png", "Pannl_items888.png", {23, 24}};
constexpr Tool kRoll{"Pannl_items9.png", "Pannl_items9.png", {85, 62}};

void coolBruise(Player& player) {
    const Vec2 knee = bringToHint(player, kIceBag);
    // Ten short strokes, starting downwards, between 10 units below the knee's point and 10 above
    // it. The finger has been down since bringToHint, so it must be let go afterwards.
    for (int rub = 0; rub < 10; ++rub) player.slideTo(knee + Vec2{0, rub % 2 ? 10.f : -10.f}, 0.1f);
    player.release();
    player.wait(0.8);
}

void cut(Player& player) {
    constexpr Vec2 kHandle{68, 171};
    // Holds the cutter by a set point of its picture, not by wherever hold would take it.
    const Vec2 grip = pointOf(player, kCutter.inHand, kHandle);
    player.press(grip);
    player.slideTo(grip - Vec2{0, 45}, 0.8f);
    player.snap("half way");
    // Measured from the grip again, so the two strokes make 90 units together and not 135.
    player.slideTo(grip - Vec2{0, 90});
    player.release();
    player.wait(0.8);
}

// Each chip has a small arrow of its own.
void liftChip(Player& player) {
    constexpr Vec2 kArrowTip{64, 32};
    const Vec2 grip = hold(player, kBoneCutter.onTray);
    // Stays at the grip, so that the blade is measured below with the finger at a known place.
    player.slideTo(grip, 0.3f);
    player.snap("arrows");
    const Vec2 chip = pointOf(player, "Common_ArrowIndication1.png", kArrowTip);
    // Moves the finger by as much as the blade's end is off the chip. With the finger at (100,
    // 100), the end at (130, 160) and the chip at (400, 500), it goes to (370, 440), which puts
    // the end on the chip.
    player.slideTo(grip + chip - pointOf(player, kBoneCutter.inHand, kBoneCutter.end), 0);
    player.release();
    player.snap("lifting");
    player.wait(1.6);
}

// A stitch swallows the release, so the needle comes back to the tray as it looks in the hand.
void stitchAgain(Player& player) {
    player.waitForInput();
    // Passes on the grip that hold has just made on the needle's picture in the hand, as the
    // tray's picture is no longer there to take.
    bringToHint(player, kNeedle, hold(player, kNeedle.inHand));
    player.release();
    player.wait(1.2);
}

void wrap(Player& player) {
    const Vec2 grip = hold(player, kRoll.inHand);
    // Only the hint's x is followed; the roll keeps its height, so the strap is drawn straight
    // across.
    player.slideTo({hintPoint(player).x, grip.y});
    player.release();
    player.wait(0.8);
}

Step tap(const char* name, const std::string& picture) {
    // Copies the picture's name, because the strings that legWalkthrough puts together are gone by
    // the time the step runs.
    return {name, [picture](Player& player) {
                player.tap(picture);
                player.wait(0.1);
            }};
}

// The board can be left before it has counted everything.
void count(Player& player) {
    player.waitFor("common_OK.png");
    player.wait(3.5);
    player.waitForInput();
}

// The extra second lets the scene settle before the next part begins.
void accept(Player& player) {
    acceptReward(player);
    player.wait(1);
}

}  // namespace

// The number goes into three pictures: 4 gives Plaster_pannle4.png for the choice, then
// Plaster_use4.png and Plaster_use4_1.png for the belts.
Walkthrough legWalkthrough(int kneeCap) {
    const std::string kind = std::to_string(kneeCap);
    return {
        {"start", [](Player& player) { player.waitForInput(); }},
        {"ice bag", coolBruise},
        use("x-ray", kXRay, 1.5),
        use("cutter", kCutter),
        {"cut", cut},
        use("first tong", kFirstTong),
        use("second tong", kSecondTong, 1.2),
        {"count 1", count},
        {"reward 1", accept},

        use("suction", kTube, 0.5),
        {"chip 1", liftChip},
        {"chip 2", liftChip},
        {"chip 3", liftChip},
        {"chip 4", liftChip},
        {"chip 5", liftChip},
        {"count 2", count},
        {"reward 2", accept},

        use("stitch 1", kNeedle, 1.2),
        {"stitch 2", stitchAgain},
        {"stitch 3", stitchAgain},
        {"stitch 4", stitchAgain},
        use("roll", kRoll),
        {"strap 1", wrap},
        {"strap 2", wrap},
        {"strap 3", wrap},
        tap("chooser", "Pannl_items10.png"),
        tap("knee cap", "Plaster_pannle" + kind + ".png"),
        tap("belt 1", "Plaster_use" + kind + ".png"),
        tap("belt 2", "Plaster_use" + kind + "_1.png"),
        {"count 3", count},
        {"reward 3", accept},
        {"map", menus::awaitMap},
    };
}

}  // namespace mira
