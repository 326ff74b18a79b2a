#include "player/Treatment.h"

namespace mira::treatment {

Vec2 hold(Player& player, const std::string& picture) {
    player.waitForInput();
    const Vec2 finger = player.waitFor(picture).centre();
    player.waitForInput();
    player.press(finger);
    return finger;
}

Vec2 pointOf(Player& player, const std::string& picture, Vec2 pixel) {
    const std::optional<SeenNode> node = player.find(picture);
    if (!node) player.fail("can't see " + picture);
    return node->toWindow.apply(pixel);
}

Vec2 hintPoint(Player& player) {
    constexpr const char* kArrow = "Common_ArrowIndication.png";
    constexpr const char* kRing = "Common_Indication_Round.png";
    constexpr Vec2 kArrowTip{45, 7};
    player.waitUntil("a hint", [&] { return player.sees(kArrow) || player.sees(kRing); });
    return player.sees(kArrow) ? pointOf(player, kArrow, kArrowTip) : player.find(kRing)->centre();
}

Vec2 bringToHint(Player& player, const Tool& tool, std::optional<Vec2> heldAt) {
    const Vec2 grip = heldAt ? *heldAt : hold(player, tool.onTray);
    player.slideTo(grip, 0.05f);
    const Vec2 target = hintPoint(player);
    const Vec2 finger = grip + target - pointOf(player, tool.inHand, tool.end);
    if (!Rect{0, 0, 768, 1024}.contains(finger)) player.fail("the hint is out of the finger's reach");
    // In one leap, so that the tool works at the hint itself and not somewhere on the way.
    player.slideTo(finger, 0);
    player.snap("at the hint");
    return finger;
}

void acceptReward(Player& player) {
    constexpr const char* kOk = "common_OK.png";
    player.waitFor(kOk);
    player.waitForInput();
    player.snap("reward");
    player.tap(kOk);
    player.waitUntil("the board to close", [&] { return !player.sees(kOk); });
}

void skipStage(Player& player) {
    player.tap("Common_skip.png");
    player.tap("Common_yes.png");
}

}  // namespace mira::treatment
