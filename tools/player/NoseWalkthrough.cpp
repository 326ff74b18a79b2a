/*
 * Strings together the steps of four treatment screens, Noseview to Noseview4, and ends on the
 * map. Most steps come from small makers that take a tool or a picture and return a named step to
 * be run later. Steps are bound to their order, since one often takes hold of what the step before
 * has left on the screen. Each screen closes with a reward, and accepting it leads to the next.
 */
#include "player/NoseWalkthrough.h"

#include "player/Menus.h"
#include "player/Treatment.h"

namespace mira {
namespace {

using namespace treatment;

// Each tool gives its picture on the tray, its picture in the hand, and its working end as a point
// on the picture.
constexpr Tool kIceBag{"Noseview_paneltool2.png", "Noseview_paneltool2_1.png", {115, 93}};
constexpr Tool kXRay{"Noseview_paneltool3.png", "Noseview_xray1.png", {132, 107}};
constexpr Tool kSyringe{"Noseview_paneltool4.png", "noseview_injection1.png", {313, 148}};
constexpr Tool kCloth{"Noseview_paneltool5.png", "Noseview_paneltool5_2.png", {132, 125}};
// One picture serves for both tray and hand, so shineLamp() can find the working end while the
// lamp still lies on the tray.
constexpr Tool kLamp{"Noseview_Lamp.png", "Noseview_Lamp.png", {67, 112}};
constexpr Tool kCottonBud{"Noseview2_paneltool1.png", "Noseview2_Usetool1.png", {36, 198}};
constexpr Tool kKnife{"Noseview2_paneltool2.png", "Noseview2_Usetool2.png", {25, 300}};
constexpr Tool kFirstTongs{"Noseview2_paneltool3.png", "Noseview2_Usetool3.png", {340, 105}};
constexpr Tool kSecondTongs{"Noseview2_paneltool4.png", "Noseview2_Usetool4.png", {19, 94}};
constexpr Tool kTweezers{"Noseview3_paneltool1.png", "Noseview3_movetool1.png", {38, 136}};
constexpr Tool kBoneTube{"Noseview3_paneltool2.png", "Noseview3_movetool2.png", {10, 220}};
constexpr Tool kSupporter{"Noseview3_paneltool3.png", "Noseview3_movetool3.png", {171, 95}};
constexpr Tool kNeedle{"Noseview4_paneltool1.png", "Noseview4_movetool1.png", {85, 85}};
constexpr Tool kWoundTube{"Noseview4_paneltool2.png", "Noseview4_movetool2.png", {10, 220}};
constexpr Tool kRoll{"Noseview4_paneltool3.png", "Noseview4_movetool3.png", {55, 118}};

void rubUntilGone(Player& player, Vec2 middle, const char* picture) {
    // No count of strokes is kept: the picture's disappearance is the sign that it has been rubbed
    // enough.
    rubWhile(player, middle, [&] { return player.sees(picture); });
}

Step rub(const char* name, const Tool& tool) {
    // The tool is captured by reference and used only when the step runs, so it must outlive the
    // walkthrough. The constants above do; a temporary would not.
    return {name, [&tool](Player& player) { rubUntilGone(player, bringToHint(player, tool), tool.inHand); }};
}

Step rubIn(const char* name) {
    // There is no tool here: the hand shown on the screen is both what the finger takes hold of
    // and what has to vanish for the rubbing to end.
    return {name, [](Player& player) {
                constexpr const char* kHand = "PV_Hand.png";
                const Vec2 middle = hold(player, kHand);
                player.snap("rubbing hand");
                rubUntilGone(player, middle, kHand);
            }};
}

// A positive rise pulls up and a negative one down. Both stops are reckoned from the first grip:
// with -300 the finger pauses 150 below it for the picture and ends 300 below it, not 450. The
// picture's name is kept as a bare pointer, so it has to be a literal or a constant.
Step pull(const char* name, const char* picture, float rise) {
    return {name, [=](Player& player) {
                const Vec2 grip = hold(player, picture);
                player.slideTo(grip + Vec2{0, rise / 2});
                player.snap("half way");
                player.slideTo(grip + Vec2{0, rise});
                player.release();
                player.wait(0.9);
            }};
}

void takeOffGlasses(Player& player) {
    player.waitForInput();
    const Vec2 lens = hintPoint(player) + Vec2{50, 0};
    player.snap("start");
    player.tap(lens);
    player.wait(0.8);
}

// On the plunger's end, where the arrow points, once the syringe is at rest.
void pushPlunger(Player& player) {
    // Read once, before the first push, and used for all four.
    const Vec2 plunger = hintPoint(player);
    player.snap("the hint");
    for (int push = 1; push <= 4; ++push) {
        // Each push waits for the picture with its own number, so the second tap is not made until
        // noseview_injection2.png shows that the first has worked.
        player.waitFor("noseview_injection" + std::to_string(push) + ".png");
        player.waitForInput();
        player.tap(plunger);
    }
}

// It pulses about its head, at one end, so its picture never comes to rest.
void shineLamp(Player& player) {
    player.waitForInput();
    // The bulb's place is reckoned from the tray picture, pressed directly, and then handed to
    // bringToHint().
    const Vec2 bulb = pointOf(player, kLamp.onTray, kLamp.end);
    player.press(bulb);
    bringToHint(player, kLamp, bulb);
    player.release();
    player.wait(0.7);
}

void openPlasterBox(Player& player) {
    constexpr const char* kBox = "Noseview4_paneltool4.png";
    player.waitFor(kBox);
    // With the lock on, the first tap brings up the offer instead of opening the box, so the box
    // is tapped again below once the offer has closed. Without the lock, that later tap is the
    // only one.
    if (player.sees("Unlock_Lock.png")) {
        player.tap(kBox);
        player.wait(0.6);
        player.snap("locked");
        player.tap("unlock_button.png");
        player.waitUntil("the offer to close", [&] { return !player.sees("unlock_popup.png"); });
    }
    player.tap(kBox);
    player.waitForInput();
}

void choosePlasters(Player& player) {
    player.tap("Noseview4_inner1.png");
    for (const char* design : {"Noseview4_inner6.png", "Noseview4_inner7.png"}) {
        player.tap("Pannel_3.png");
        player.tap(design);
    }
    player.wait(1.5);
}

// The next screen differs for each reward: Noseview2, 3 and 4, and after the last one Noseview
// again, from where the map is awaited without a further tap.
Step accept(const char* name, const char* nextScreen) {
    return {name, [=](Player& player) {
                player.tap("common_OK.png");
                player.waitForScreen(nextScreen);
                player.wait(1.1);
            }};
}

}  // namespace

// The cut and the bandage take hold of the knife and the roll by their pictures in the hand, so
// each has to follow the use() step of its tool. The needle has four steps, one for each stitch.
Walkthrough noseWalkthrough() {
    return {
        {"glasses", takeOffGlasses},
        rub("ice bag", kIceBag),
        use("x-ray", kXRay),
        use("syringe", kSyringe),
        {"plunger", pushPlunger},
        use("cloth", kCloth),
        {"lamp", shineLamp},
        {"count 1", awaitReward},
        accept("reward 1", "Noseview2"),

        rub("cotton bud", kCottonBud),
        use("knife", kKnife),
        pull("cut", kKnife.inHand, -300),
        use("first tongs", kFirstTongs),
        use("second tongs", kSecondTongs),
        {"count 2", awaitReward},
        accept("reward 2", "Noseview3"),

        use("tweezers", kTweezers),
        pull("set the bone", "Noseview3_part1.png", 60),
        use("tube on the crack", kBoneTube),
        rubIn("rub the crack"),
        use("supporter", kSupporter),
        {"count 3", awaitReward},
        accept("reward 3", "Noseview4"),

        use("stitch 1", kNeedle),
        use("stitch 2", kNeedle),
        use("stitch 3", kNeedle),
        use("stitch 4", kNeedle),
        use("tube on the stitches", kWoundTube),
        rubIn("rub the stitches"),
        use("roll", kRoll),
        pull("bandage", kRoll.inHand, -220),
        {"plaster box", openPlasterBox},
        {"plasters", choosePlasters},
        {"count 4", awaitReward},
        accept("reward 4", "Noseview"),
        {"map", menus::awaitMap},
    };
}

}  // namespace mira
