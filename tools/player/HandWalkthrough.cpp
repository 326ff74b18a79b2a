/*
 * Plays the burned finger's treatment as a list of steps, in four parts that each end with a
 * reward, and then goes back to the map. Plain uses of a tool are built by use from the Tool
 * constants, while the functions here do what takes more than that: rubbing, cutting, winding and
 * choosing. The order matters, since several steps take hold of what an earlier one left in the
 * scene.
 */
#include "player/HandWalkthrough.h"

#include "engine/core/Log.h"
#include "player/Menus.h"
#include "player/Treatment.h"

namespace mira {
namespace {

using namespace treatment;
using engine::formatText;

constexpr Tool kTube{"phase2_panel_tool_1.png", "phase2_tool1_use.png", {15, 202}};
constexpr Tool kXRay{"phase2_panel_tool_2.png", "phase2_panel_tool_2.png", {125, 95}};
constexpr Tool kDrySwab{"phase2_panel_tool_4.png", "phase2_tool2_cottonstick_1.png", {30, 12}};
// Has one picture for both places, because dipping the dry swab has already put the wet one in the
// scene.
constexpr Tool kWetSwab{"phase2_tool2_cottonstick_2.png", "phase2_tool2_cottonstick_2.png", {30, 260}};
constexpr Tool kCutter{"phase2_panel_tool_5.png", "phase2_tool2_use_cutter.png", {3, 60}};
constexpr Tool kTong{"phase2_panel_tool_6.png", "phase2_plucker_use_1.png", {298, 260}};
constexpr Tool kSecondTong{"phase2_panel_tool_7.png", "phase2_plucker_use_2.png", {12, 170}};
constexpr Tool kTweezer{"phase2_panel_tool_8.png", "phase2_use_tool8_twizzer.png", {171, 186}};
constexpr Tool kGlue{"phase2_panel_tool_9.png", "phase2_glue_bottle.png", {13, 166}};
constexpr Tool kNeedle{"phase2_panel_tool_10.png", "phase2_niddle_use.png", {174, 35}};
constexpr Tool kWrap{"phase2_panel_tool_11.png", "phase2_panel_tool_11.png", {120, 80}};

/// Wiggles the finger, which is down, until the game takes over.
void rubAround(Player& player, Vec2 middle) {
    // The condition is asked again as the rubbing goes on: it lasts as long as input is on, and
    // ends when the game switches it off.
    rubWhile(player, middle, [&] { return player.isInputOn(); });
}

// Finds the hint afresh on each call, so the same function serves for a hint that moves from place
// to place.
void tapHint(Player& player) {
    player.wait(0.3);
    const Vec2 hint = hintPoint(player);
    player.snap("the hint");
    player.tap(hint);
}

// The place where hold has put the finger down becomes the middle of the rubbing.
void rubOintment(Player& player) { rubAround(player, hold(player, "phase2_tube_liquid.png")); }

void openBottle(Player& player) {
    player.waitFor("phase2_panel_tool_3.png");
    player.waitForInput();
    player.snap("the bottle");
    player.tap("phase2_panel_tool_3.png");
    player.wait(0.6);
}

void dabAntiseptic(Player& player) {
    hintPoint(player);
    player.wait(1.8);  // The swab can be taken once the narrator has said what it is for.
    // The finger is still down after bringToHint, as rubAround needs it to be.
    rubAround(player, bringToHint(player, kWetSwab));
}

void drawCut(Player& player) {
    // Takes the cutter where the step before laid it, by its picture in the hand, and draws it 130
    // units straight down.
    const Vec2 grip = hold(player, kCutter.inHand);
    player.slideTo(grip - Vec2{0, 130});
    player.release();
}

void setBone(Player& player) {
    for (int tap = 0; tap < 3; ++tap) tapHint(player);
}

void windWrap(Player& player) {
    for (const float way : {150.f, -150.f, 150.f, -150.f}) {
        player.waitForInput();
        // The roll is looked for anew on each turn, since the last one may have left it elsewhere.
        // The four turns go right, left, right and left, each with a press and a release of its
        // own.
        const Vec2 roll = hold(player, kWrap.inHand);
        player.slideTo(roll + Vec2{way, 0}, 0.15f);
        player.release();
        player.snap("turn");
    }
}

void chooseBandage(Player& player, int design) {
    const std::string picture = formatText("phase2_Panel_Bandage_%d.png", design);
    player.tap("phase2_panel_tool_12.png");
    // Three designs to a page: 1 to 3 need no turn, 4 to 6 one, and 7 to 9 two.
    for (int page = 0; page < (design - 1) / 3; ++page) {
        // Both page buttons are one picture, and the forward one is drawn first.
        player.tap(player.findAll("phase_2_btn_next.png").at(0).centre());
    }
    player.snap("chooser");
    player.tap(picture);
}

}  // namespace

// The steps run after this function has returned, so the chooser's step holds its own copy of
// `bandage`. The default of 4 turns one page and taps phase2_Panel_Bandage_4.png.
Walkthrough handWalkthrough(int bandage) {
    return {
        use("squeeze the ointment", kTube, 0.6),
        {"rub it in", rubOintment},
        use("x-ray the hand", kXRay, 1.5),
        {"open the bottle", openBottle},
        use("dip the swab", kDrySwab, 1.7),
        {"dab the finger", dabAntiseptic},
        {"first reward", acceptReward},

        use("lay the cutter", kCutter, 0),
        {"cut", drawCut},
        use("first tong", kTong, 0.5),
        use("second tong", kSecondTong, 2.6),
        {"second reward", acceptReward},

        use("lay the tweezer", kTweezer, 0.5),
        {"set the bone", setBone},
        use("glue the bone", kGlue, 1.4),
        {"third reward", acceptReward},

        use("first stitch", kNeedle, 1),
        use("second stitch", kNeedle, 1),
        use("third stitch", kNeedle, 1),
        use("fourth stitch", kNeedle, 2.4),
        use("lay the wrap", kWrap, 0),
        {"wind the wrap", windWrap},
        {"choose a bandage", [bandage](Player& player) { chooseBandage(player, bandage); }},
        {"first tab", tapHint},
        {"second tab", tapHint},
        {"last reward", acceptReward},
        {"back to the map", menus::awaitMap},
    };
}

}  // namespace mira
