/*
 * Plays the pimple treatment by laying tools on named bones of the girl's animation, whose places
 * are looked up again as she moves. pickUp() takes a tool and returns its grip, the offset from
 * the tool's tip to the finger; adding it to a target tells where the finger must go, and it holds
 * until the finger is lifted. Where a single touch may go unanswered, keepTrying() repeats it
 * until the screen shows the effect. For several tools the arrows, not a count, tell which spots
 * are still to be treated.
 */
#include "player/PimpleWalkthrough.h"

#include <algorithm>

#include "player/Menus.h"
#include "player/Treatment.h"

namespace mira {
namespace pimple {

// Each tool gives its tray picture, the point on it to press, its picture in the hand, and the
// point on that which has to touch. Both points are in the coordinates of their own picture, and
// toWindow turns them into places in the window.
const Tool kDrySwab{"PV_PanelTool_3.png", {120, 50}, "PV_moveing_bud.png", {28, 225}};
const Tool kWetSwab{"PV_alkohol_buds.png", {120, 50}, "PV_moveing_bud1.png", {28, 208}};
const Tool kLaser{"PV_PanelTool_4.png", {200, 130}, "PV_moveing_laser.png", {38, 1370}};
const Tool kRemover{"PV_PanelTool_5.png", {60, 120}, "PV_PanelTool_5.png", {31, 208}};
const Tool kCleaningSwab{"PV_PanelTool_6.png", {130, 55}, "PV_moveing_bud.png", {28, 225}};
const Tool kTube{"PV_PanelTool_7.png", {240, 165}, "PV_OpenTube.png", {236, 430}};
const Tool kScanner{"PV_PanelTool_8.png", {220, 145}, "pV_UseScanner.png", {90, 1388}};

namespace {

const std::vector<std::string> kPimples{"Pimple_1", "Pimple_2", "Pimple_3", "Pimple_4", "Pimple_5"};
const std::vector<std::string> kSpots{"Pimple_1", "Pimple_2", "Pimple_3", "Pimple_4",
                                      "Pimple_5", "dot-spot", "dot-spot2"};
// Used as the seconds of a slide, so the finger gets there in one move.
constexpr float kOneMove = 0;

/// Plays `attempt` a few times a second until it reports success.
void keepTrying(Player& player, const std::string& what, const Player::Condition& attempt) {
    player.waitUntil(what, [&] {
        // The attempt comes before the pause, so a success at once costs no time.
        if (attempt()) return true;
        player.wait(0.2);
        return false;
    });
}

/// The middle is found again for each move, since her head may move meanwhile.
void rub(Player& player, const std::function<Vec2()>& middle, int moves) {
    // Even moves go 6 to the left of the middle and odd ones 6 to the right, so each move after
    // the first covers 12 units if the middle stays put.
    for (int i = 0; i < moves; ++i) player.slideTo(middle() + Vec2{i % 2 ? 6.f : -6.f, 0}, kOneMove);
}

void takeOffGlasses(Player& player) {
    player.waitForScreen("PimpleView");
    keepTrying(player, "the glasses to come off", [&] {
        player.tap(placeOf(player, "gaze"));
        // A tool on the tray is the sign that the glasses are off; until then they are tapped
        // again where they are now.
        return player.sees("PV_PanelTool_1.png");
    });
}

// As a child does who follows the arrow.
void dipSwab(Player& player) {
    carrySwab(player, bottleMouth(player), Way::FromAbove);
    player.release();
    player.wait(0.6);
}

void applyAlcohol(Player& player) {
    // The swab is held through all seven spots, so one grip serves for them all.
    const Vec2 grip = pickUp(player, kWetSwab);
    for (const std::string& spot : kSpots) {
        const auto onSpot = [&] { return placeOf(player, spot) + grip; };
        rub(player, onSpot, 34);
    }
    player.snap("rubbing");
    player.release();
}

/// Brings the tool held at `grip` to the bone. Her head may move while a slow hand carries it, so it goes on
/// to where the bone has gone.
void carryTo(Player& player, const std::string& bone, Vec2 grip, float seconds = kOneMove) {
    player.slideTo(placeOf(player, bone) + grip, seconds);
    player.slideTo(placeOf(player, bone) + grip, kOneMove);
}

bool isMarked(Player& player, const std::string& bone) {
    // An arrow belongs to a bone if its tip lies less than 40 units away: 30 counts, 40 does not.
    return std::ranges::any_of(treatment::arrowTips(player),
                               [&](Vec2 tip) { return distance(tip, placeOf(player, bone)) < 40; });
}

void touchEach(Player& player, const Tool& tool, const std::vector<std::string>& bones) {
    // Each round picks the tool up anew, lists the bones still marked and treats the first. In the
    // first round every bone must have an arrow, so a wrong name or a missing arrow fails at once;
    // later a bone without one counts as done. Five bones, with one treated in passing during the
    // first round, give lists of 5, 3, 2 and 1.
    for (bool isFirst = true;; isFirst = false) {
        const Vec2 grip = pickUp(player, tool);
        // A slow hand may treat one on its way to another: what is left is what the arrows still mark.
        std::vector<std::string> left;
        for (const std::string& bone : bones) {
            if (isMarked(player, bone)) {
                left.push_back(bone);
            } else if (isFirst) {
                player.fail("no arrow points at " + bone);
            }
        }
        if (left.empty()) player.fail("no arrow is left");
        carryTo(player, left.front(), grip);
        player.release();
        player.wait(0.5);
        player.snap("at " + left.front());
        // The one just treated was the last, so there is no need to pick the tool up again.
        if (left.size() == 1) return;
    }
}

void wipePimples(Player& player) {
    const Vec2 grip = pickUp(player, kCleaningSwab);
    // One hold wipes all five, with slides of 0.4 seconds instead of a jump from one to the next.
    for (const std::string& pimple : kPimples) carryTo(player, pimple, grip, 0.4f);
    player.release();
}

void applyOintment(Player& player) {
    // The tube creams the first spot that it comes to, and the hand then shows there to rub it in.
    for (size_t creamed = 0; creamed < kSpots.size(); ++creamed) {
        // The tube has to be taken again for every spot, because the finger lets go of it to rub.
        const Vec2 grip = pickUp(player, kTube);
        const auto spot =
            std::ranges::find_if(kSpots, [&](const std::string& bone) { return isMarked(player, bone); });
        if (spot == kSpots.end()) player.fail("no arrow is left");
        carryTo(player, *spot, grip);
        player.release();
        player.wait(0.5);
        // Read once and held fixed: the rubbing stays where the hand showed, and does not follow
        // the bone.
        const Vec2 hand = player.waitFor("PV_Hand.png").centre();
        player.snap("hand on " + *spot);
        player.press(hand);
        rub(
            player, [hand] { return hand; }, 44);
        player.release();
    }
}

void scanFace(Player& player) {
    touchEach(player, kScanner,
              {"lines_0000s_0000_Group-49", "lines_0000s_0001_Shape-26-copy-43", "lines_0000s_0002_Group-55",
               "lines_0000s_0003_Group-56"});
}

}  // namespace

Vec2 placeOf(Player& player, const std::string& bone) {
    const std::optional<SeenNode> girl = player.find("Girl.json");
    if (!girl) player.fail("Mira is not there");
    return girl->bones.at(bone);
}

// Leaves the finger down, so the caller has to release it. With the finger at (100, 200) and the
// tip at (90, 260) the grip is (10, -60); to lay the tip on (300, 500) the finger then goes to
// (310, 440).
Vec2 pickUp(Player& player, const Tool& tool) {
    player.waitFor(tool.inTray);
    player.snap("tray");
    Vec2 finger;
    keepTrying(player, "\"" + tool.inHand + "\" in the hand", [&] {
        // Looked up on every attempt, so a tray that has moved since the last one is no matter.
        finger = player.waitFor(tool.inTray).toWindow.apply(tool.handle);
        player.press(finger);
        // The skip button makes way for a tool.
        if (!player.sees("Common_skip.png")) return true;
        // The press took nothing, so the finger is lifted to let the next attempt press afresh.
        player.release();
        return false;
    });
    player.snap("in hand");
    return finger - player.waitFor(tool.inHand).toWindow.apply(tool.tip);
}

void bringTo(Player& player, const Tool& tool, const std::string& bone) {
    const Vec2 grip = pickUp(player, tool);
    carryTo(player, bone, grip);
}

Vec2 bottleMouth(Player& player) {
    // The rim lies just under the top of the bottle's picture.
    constexpr float kRimDepth = 0.04f;
    const Rect bottle = player.waitFor("PV_PanelTool_2.png").box;
    // With the bottle's top at 400 and a height of 200, the mouth is at 400 - 8 = 392.
    return {bottle.centre().x, bottle.top() - kRimDepth * bottle.height};
}

void carrySwab(Player& player, Vec2 place, Way way) {
    // The dry swab with another tip: the end at y 0 of its picture instead of the usual point at y
    // 225, so that the grip places that end.
    const Tool byItsEnd{kDrySwab.inTray, kDrySwab.handle, kDrySwab.inHand, {kDrySwab.tip.x, 0}};
    const Vec2 grip = pickUp(player, byItsEnd);
    if (way == Way::FromAbove) {
        const Vec2 end = player.waitFor(byItsEnd.inHand).toWindow.apply(byItsEnd.tip);
        const Rect bottle = player.waitFor("PV_PanelTool_2.png").box;
        const float overhead = bottle.top() + 2 * bottle.height;
        // Straight up first, then across, both at two bottle heights above the top, so that the
        // last slide comes down on the place. A bottle with its top at 400 and a height of 200 is
        // crossed at 800.
        for (const Vec2 stop : {Vec2{end.x, overhead}, Vec2{place.x, overhead}}) player.slideTo(stop + grip);
    }
    player.slideTo(place + grip);
}

void tapUntil(Player& player, const std::string& image, const std::string& other, bool isToShow) {
    // Serves both ways: until the other picture shows, or until it is gone. Naming one picture
    // twice with false taps a button until it vanishes.
    keepTrying(player, "an answer from \"" + image + "\"", [&] {
        player.tap(image);
        // Gives the game time to answer before the result is judged and the tap perhaps repeated.
        player.wait(0.5);
        return player.sees(other) == isToShow;
    });
}

// Ends with the reward showing but not accepted, which is left to acceptReward().
void skipPhase(Player& player) {
    tapUntil(player, "Common_skip.png", "Common_yes.png", true);
    tapUntil(player, "Common_yes.png", "Common_yes.png", false);
    player.waitFor("common_OK.png");
}

void acceptReward(Player& player) {
    player.waitFor("common_OK.png");
    player.snap("reward");
    tapUntil(player, "common_OK.png", "common_OK.png", false);
}

}  // namespace pimple

// Steps that pick up a tool need no pause before them, since pickUp() waits for the tool to appear
// on the tray. The lid has to be tapped before the dip. The laser treats the two dot spots and the
// remover the five pimples, which together are the seven spots of the alcohol and the ointment.
Walkthrough pimpleWalkthrough() {
    using namespace pimple;
    return {
        {"glasses", takeOffGlasses},
        {"lid", [](Player& player) { player.tap("PV_PanelTool_2.png"); }},
        {"dip", dipSwab},
        {"alcohol", applyAlcohol},
        {"laser",
         [](Player& player) {
             touchEach(player, kLaser, {"dot-spot", "dot-spot2"});
         }},
        {"remover", [](Player& player) { touchEach(player, kRemover, kPimples); }},
        {"cleaning swab", wipePimples},
        {"first reward", acceptReward},
        {"ointment", applyOintment},
        {"scanner", scanFace},
        {"mask box",
         [](Player& player) { tapUntil(player, "PV_PanelTool_9.png", "PV_maskpanel.png", true); }},
        {"mask", [](Player& player) { tapUntil(player, "PV_ThMask5.png", "PV_Mask5.png", true); }},
        {"second reward", acceptReward},
        {"back to the map", menus::awaitMap},
    };
}

}  // namespace mira
