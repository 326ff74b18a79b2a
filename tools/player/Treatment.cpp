/*
 * Carries tools from the tray to the hint and deals with the boards that follow. bringToHint()
 * takes hold, finds the hint and moves the finger so that the tool's working end lands there, not
 * the finger. It leaves the finger down, so the caller has to lift it, as use() does directly and
 * rubWhile() does when the rubbing is done. The reward board is known by its OK button.
 */
#include "player/Treatment.h"

namespace mira::treatment {
namespace {

constexpr const char* kOk = "common_OK.png";

}  // namespace

Vec2 hold(Player& player, const std::string& picture) {
    player.waitForInput();
    const Vec2 finger = player.waitFor(picture).centre();
    // Input may have gone off while the picture settled.
    player.waitForInput();
    player.press(finger);
    return finger;
}

Vec2 pointOf(Player& player, const std::string& picture, Vec2 pixel) {
    const std::optional<SeenNode> node = player.find(picture);
    if (!node) player.fail("can't see " + picture);
    return node->toWindow.apply(pixel);
}

std::vector<Vec2> arrowTips(Player& player) {
    constexpr Vec2 kTip{45, 7};
    std::vector<Vec2> tips;
    for (const SeenNode& arrow : player.findAll("Common_ArrowIndication.png")) {
        tips.push_back(arrow.toWindow.apply(kTip));
    }
    return tips;
}

Vec2 hintPoint(Player& player) {
    constexpr const char* kRing = "Common_Indication_Round.png";
    player.waitUntil("a hint", [&] { return !arrowTips(player).empty() || player.sees(kRing); });
    const std::vector<Vec2> tips = arrowTips(player);
    // An arrow goes before the ring, and of several arrows the frontmost counts. No step passes
    // after the wait, so without an arrow the ring is still there.
    return tips.empty() ? player.find(kRing)->centre() : tips.back();
}

Vec2 bringToHint(Player& player, const Tool& tool, std::optional<Vec2> heldAt) {
    const Vec2 grip = heldAt ? *heldAt : hold(player, tool.onTray);
    // The sum below takes the finger to be at the grip, so it has to be there when the tool is
    // measured.
    player.slideTo(grip, 0.05f);
    const Vec2 target = hintPoint(player);
    // With the grip at (100, 100), the working end at (130, 160) and the hint at (400, 500), the
    // finger goes to (370, 440).
    const Vec2 finger = grip + target - pointOf(player, tool.inHand, tool.end);
    if (!Rect{0, 0, 768, 1024}.contains(finger)) player.fail("the hint is out of the finger's reach");
    // In one leap, so that the tool works at the hint itself and not somewhere on the way.
    player.slideTo(finger, 0);
    player.snap("at the hint");
    return finger;
}

Step use(std::string name, const Tool& tool, double watchSeconds) {
    return {std::move(name), [tool, watchSeconds](Player& player) {
                bringToHint(player, tool);
                player.release();
                player.wait(watchSeconds);
            }};
}

void rubWhile(Player& player, Vec2 middle, const Player::Condition& isUnfinished) {
    constexpr int kMostRubs = 100;
    constexpr float kReach = 15;
    for (int i = 0; isUnfinished(); ++i) {
        // Keeps a condition that never turns false from rubbing for ever.
        if (i == kMostRubs) player.fail("rubbed in vain");
        player.slideTo(middle + Vec2{0, i % 2 ? kReach : -kReach}, 0.1f);
    }
    player.release();
}

void awaitReward(Player& player) {
    player.waitFor(kOk);
    player.waitForInput();
}

void acceptReward(Player& player) {
    awaitReward(player);
    player.snap("reward");
    player.tap(kOk);
    player.waitUntil("the board to close", [&] { return !player.sees(kOk); });
}

void skipStage(Player& player) {
    player.tap("Common_skip.png");
    player.tap("Common_yes.png");
}

}  // namespace mira::treatment
