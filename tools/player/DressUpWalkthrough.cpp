/*
 * Plays the dressing-up level: one item from each of the five tabs, then the photo, and back to
 * the map. Each item goes through putOn, which leaves it to browseTo to bring the thumb into view
 * before it is tapped.
 */
#include "player/DressUpWalkthrough.h"

#include "engine/core/Log.h"
#include "player/Menus.h"

namespace mira {
namespace dressup {

std::string thumbOf(Tab tab, int item) {
    // Tabs count from 1, hence the tab - 1 below: Hair and 6 give DV_Thumb_HAIR_06.png. The 0 is
    // fixed, so items have one digit.
    constexpr const char* kKinds[] = {"Dress", "Top", "Bottom", "Shoes", "HAIR_"};
    return engine::formatText("DV_Thumb_%s0%d.png", kKinds[tab - 1], item);
}

SeenNode browseTo(Player& player, Tab tab, int item) {
    const std::string closedTab = engine::formatText("DV_MainTh%d.png", int(tab));
    if (player.sees(closedTab)) {
        player.tap(closedTab);
        player.waitFor("DV_Down.png");
    }
    // One page turn has to be enough: items above 4 are reached by the down button, the others by
    // the up button.
    if (!player.sees(thumbOf(tab, item))) player.tap(item > 4 ? "DV_Down.png" : "DV_Up.png");
    player.waitForInput();
    return player.waitFor(thumbOf(tab, item));
}

void putOn(Player& player, Tab tab, int item) { player.tap(browseTo(player, tab, item).centre()); }

}  // namespace dressup

Walkthrough dressUpWalkthrough() {
    using namespace dressup;
    const auto tryOn = [](const char* name, Tab tab, int item) {
        return Step{name, [=](Player& player) {
                        putOn(player, tab, item);
                        player.wait(1.5);
                    }};
    };
    return {
        tryOn("top", Tops, 2),
        tryOn("bottom", Bottoms, 8),
        tryOn("shoes", Shoes, 1),
        tryOn("hair", Hair, 6),
        tryOn("dress", Dresses, 1),
        {"photo",
         [](Player& player) {
             player.tap("Common_camera.png");
             player.wait(0.6);
         }},
        {"party", [](Player& player) { player.waitForInput(); }},
        {"map", menus::awaitMap},
    };
}

}  // namespace mira
