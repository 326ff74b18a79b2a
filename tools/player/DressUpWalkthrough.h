// The way through level 6: something from every tab, and the photo.
#pragma once

#include "player/Player.h"

namespace mira {

Walkthrough dressUpWalkthrough();

namespace dressup {

enum Tab { Dresses = 1, Tops, Bottoms, Shoes, Hair };

std::string thumbOf(Tab tab, int item);
/// Opens the tab and turns the page as needed, and returns the item's thumb.
SeenNode browseTo(Player& player, Tab tab, int item);
void putOn(Player& player, Tab tab, int item);

}  // namespace dressup
}  // namespace mira
