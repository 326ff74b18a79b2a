/*
 * Gathers the outings, pairing for each a way to reach its starting point with the walkthrough to
 * play from there. The list is built afresh on every call of allOutings(), and both the names and
 * the lookup draw on it, so they cannot drift apart. An outing's reach has to run before its
 * walkthrough, which expects to start where reach ends.
 */
#include "player/Outings.h"

#include <stdexcept>

#include "player/DressUpWalkthrough.h"
#include "player/HandWalkthrough.h"
#include "player/LegWalkthrough.h"
#include "player/MakeupWalkthrough.h"
#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "player/NoseWalkthrough.h"
#include "player/PimpleWalkthrough.h"

namespace mira {
namespace {

Outing menuOuting() {
    // Progress starts at level 2, so that the purchase makes level 3 the one whose story opens.
    // The exchange comes first and adds to the coins that the purchase spends. The walk to the map
    // is part of the walkthrough here, not of the reach.
    return {"menus",
            [](Player& player) { menus::startWith(player, 2, 450, 120); },
            {{"title", [](Player& player) { player.wait(6); }},
             {"map", menus::goToMap},
             {"exchange", [](Player& player) { menus::exchangeDiamonds(player, 1); }},
             {"purchase", menus::buyNextLevel},
             {"story", [](Player& player) { menus::openStory(player, 3), player.wait(6); }}}};
}

[[maybe_unused]] Outing level(const char* name, int number, Walkthrough walkthrough) {
    // The number is captured by value because the reach runs after this call has returned.
    return {name, [number](Player& player) { menus::startLevel(player, number); }, std::move(walkthrough)};
}

Outing game(const char* name, Walkthrough walkthrough) {
    return {name, [](Player& player) { menus::goToMap(player), menus::enterHub(player); },
            std::move(walkthrough)};
}

}  // namespace

// Names have to differ, since the lookup returns the first match. The tilt frog is not made by
// game(), because it needs the hub over a level.
std::vector<Outing> allOutings() {
    return {
        menuOuting(),
        // nose
        level("nose", 1, noseWalkthrough()),

        // hand
        level("hand", 2, handWalkthrough()),

        // leg
        level("leg", 3, legWalkthrough()),

        // pimple
        level("pimple", 4, pimpleWalkthrough()),

        // makeup
        level("makeup", 5, makeupWalkthrough()),

        // dressup
        level("dressup", 6, dressUpWalkthrough()),

        // games
        game("cards", cardsWalkthrough()),
        game("plane", planeWalkthrough()),
        game("leaf-frog", leafFrogWalkthrough()),
        game("fruit", fruitWalkthrough()),
        {"tilt-frog", [](Player& player) { menus::startLevel(player, 1), menus::tapDiamondPlus(player); },
         tiltFrogWalkthrough()},
    };
}

std::vector<std::string> outingNames() {
    std::vector<std::string> names;
    for (const Outing& outing : allOutings()) names.push_back(outing.name);
    return names;
}

Outing outingCalled(const std::string& name) {
    for (const Outing& outing : allOutings()) {
        // Returns a copy, as the list itself is gone once the loop is left.
        if (outing.name == name) return outing;
    }
    throw std::runtime_error("no outing is called " + name);
}

}  // namespace mira
