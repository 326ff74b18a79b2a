/*
 * Plays the make-up level: six products in the order of the table, then the done button and the
 * reward. The table kHandling tells how each kind is handled, and putOn follows it: it chooses
 * product and shade where there is a choice, and paints where there is a feature to cover.
 * Painting is one long drag, begun by takeTool and ended by colourIn. The functions outside the
 * inner namespace can also be called one at a time.
 */
#include "player/MakeupWalkthrough.h"

#include "engine/core/Log.h"
#include "player/Menus.h"

namespace mira {
namespace makeup {
namespace {

using engine::formatText;

struct Handling {
    // The number of the product's picture on the table, from which toolPicture counts on to its
    // tool.
    int button;
    const char* thumbnail;
    /// In window units: from the finger to the tip of the tool, and what the tip has to cover.
    Vec2 reach{};
    // Left empty for what needs no painting; putOn then stops once the shade is chosen.
    Rect feature{};
};

// Indexed by Kind, so the rows must keep that type's order.
constexpr Handling kHandling[] = {
    {0, "Mv_Eyeball_Thumb_%d.png"},
    {1, "MV_eyeliner_thumb_%d.png", {-170, 15}, {140, 560, 380, 90}},
    {2, "Mv_EyeShadow_thumb_%d.png", {0, 109}, {140, 590, 380, 90}},
    {4, "Mv_EyeLashs_thumb_%d.png"},
    {5, "Mv_blushes_thumb_%d.png", {0, 145}, {130, 470, 400, 90}},
    {7, "", {0, 157}, {260, 460, 140, 30}},
};

constexpr float kBetweenStrokes = 30;
/// An arrow answers again when its pulse is over.
constexpr double kArrowRest = 0.85;

std::string tablePicture(int number) { return formatText("MV_Bottom_Pan_%d.png", number); }

// The tool's picture is counted from the product's: the liner is its own tool, 1, the shadow's
// brush is 2 + 1 = 3, and a lipstick is 7 plus its shade. A blush brush that has been dipped shows
// a picture of its own, which is tried first.
std::string toolPicture(Player& player, Kind kind, int shade) {
    const std::string dippedBrush = formatText("Mv_Blushes_brush_%d.png", shade);
    if (kind == kBlush && player.sees(dippedBrush)) return dippedBrush;
    if (kind == kLipstick) return tablePicture(kHandling[kind].button + shade);
    return tablePicture(kHandling[kind].button + (kind == kLiner ? 0 : 1));
}

void tapArrow(Player& player, const std::string& arrow) {
    player.tap(arrow);
    player.wait(kArrowRest);
}

}  // namespace

void nextProduct(Player& player) { tapArrow(player, "Pannel_3.png"); }
void previousProduct(Player& player) { tapArrow(player, "Pannel_4.png"); }
void tapProduct(Player& player, Kind kind) { player.tap(tablePicture(kHandling[kind].button)); }

void pickShade(Player& player, Kind kind, int shade) {
    const std::string thumbnail = formatText(kHandling[kind].thumbnail, shade);
    // One tap must bring the thumbnail into view: shades below 4 lie one way, the rest the other.
    if (!player.sees(thumbnail)) player.tap(shade < 4 ? "Pannel_6.png" : "Pannel_5.png");
    player.tap(thumbnail);
}

void takeTool(Player& player, Kind kind, int shade) {
    player.waitForInput();
    // Leaves the finger down for colourIn, which slides it and lets go.
    player.press(player.waitFor(toolPicture(player, kind, shade)).box.centre());
}

// For the shadow, a tip at (140, 590) less a reach of (0, 109) puts the finger at (140, 481).
Vec2 fingerFor(Kind kind, Vec2 tip) { return tip - kHandling[kind].reach; }

void colourIn(Player& player, Kind kind) {
    const Rect feature = kHandling[kind].feature;
    // Rows go from the bottom up, both ends included: the shadow's run at 590, 620, 650 and 680.
    // The way back to the left edge paints too, as the finger stays down.
    for (float y = feature.bottom(); y <= feature.top(); y += kBetweenStrokes) {
        player.slideTo(fingerFor(kind, {feature.left(), y}));
        player.slideTo(fingerFor(kind, {feature.right(), y}));
    }
    player.release();
}

void paint(Player& player, Kind kind, int shade) {
    takeTool(player, kind, shade);
    colourIn(player, kind);
}

void putOn(Player& player, Kind kind, int shade) {
    // Each lipstick lies on the table as a tool of its own, so there is no product to open and no
    // shade to pick.
    if (kind != kLipstick) {
        tapProduct(player, kind);
        pickShade(player, kind, shade);
    }
    if (!kHandling[kind].feature.isEmpty()) paint(player, kind, shade);
}

}  // namespace makeup

Walkthrough makeupWalkthrough() {
    using namespace makeup;
    const auto step = [](const char* name, Kind kind, int shade) {
        return Step{name, [=](Player& player) {
                        // The lenses are in view at the start, and each later step moves on by one
                        // product, so the steps can't be reordered or left out singly.
                        if (kind != kLenses) nextProduct(player);
                        putOn(player, kind, shade);
                    }};
    };
    return {
        step("lenses", kLenses, 3),
        step("liner", kLiner, 1),
        step("shadow", kShadow, 7),
        step("lashes", kLashes, 0),
        step("blush", kBlush, 2),
        step("lipstick", kLipstick, 0),
        {"done",
         [](Player& player) {
             player.tap("Setting_done.png");
             player.waitForInput();
         }},
        {"reward",
         [](Player& player) {
             player.tap("common_OK.png");
             menus::awaitMap(player);
         }},
    };
}

}  // namespace mira
