// The way through level 4, and the moves that it is made of.
#pragma once

#include "player/Player.h"

namespace mira {

Walkthrough pimpleWalkthrough();

namespace pimple {

/// A tool as a player sees it. Points are pixels of its pictures, from their lower left.
struct Tool {
    std::string inTray;
    /// A place on the drawing that is on screen.
    Vec2 handle;
    std::string inHand;
    Vec2 tip;
};

extern const Tool kDrySwab, kWetSwab, kLaser, kRemover, kCleaningSwab, kTube, kScanner;

/// Where one of Mira's bones is in the window.
Vec2 placeOf(Player& player, const std::string& bone);
/// The level's lock can't be seen, so this tries until the tool is in the hand. Returns the way from its tip
/// to the finger.
Vec2 pickUp(Player& player, const Tool& tool);
/// Picks the tool up and sets its tip on the bone, passing nothing on the way. The finger stays down.
void bringTo(Player& player, const Tool& tool, const std::string& bone);
/// The middle of the rim of the alcohol bottle's mouth.
Vec2 bottleMouth(Player& player);
/// How a tool goes from the tray to a place: in a straight line, or lifted high over the table first and
/// brought down onto the place from above.
enum class Way { Straight, FromAbove };
/// Picks the dry swab up and takes its lower end to `place`. The finger stays down.
void carrySwab(Player& player, Vec2 place, Way way);
/// Taps one picture until the other has come or gone.
void tapUntil(Player& player, const std::string& image, const std::string& other, bool isToShow);
/// By the skip button and its Yes, as far as the open reward board.
void skipPhase(Player& player);
void acceptReward(Player& player);

}  // namespace pimple
}  // namespace mira
