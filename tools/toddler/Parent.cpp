#include "toddler/Parent.h"

#include <algorithm>

#include "player/Menus.h"
#include "shell/Common/Common.h"

namespace mira {
namespace {

constexpr int kLongestLockSeconds = 15;
/// A mini-game over a later nose scene, over the first.
constexpr size_t kDeepestStack = 3;
constexpr double kPatience = 180;

/// Buttons that lead towards the map, the most pressing first.
constexpr const char* kWaysOut[] = {"Game_Over_ok.png", "Restart_EXIT.png", "ViewClose.png", "common_OK.png"};

/// A screen may also stop listening by itself, with the dispatcher still on.
bool anyoneListens() {
    const Node* scene = director().runningScene();
    const auto* screen = dynamic_cast<const Layer*>(scene->children().front().get());
    return dispatcher().isEnabled() &&
           (!screen || screen->isTouchEnabled() || screen->childByTag(kOverlayTag));
}

}  // namespace

void Parent::watch() {
    if (player_.coins() < 0 || player_.diamonds() < 0) player_.fail("a balance is below 0");
    if (director().scenes().size() > kDeepestStack) player_.fail("the scene stack keeps growing");
    if (director().isPaused()) return;
    stepsLocked_ = anyoneListens() ? 0 : stepsLocked_ + 1;
    if (stepsLocked_ > kLongestLockSeconds * kStepsPerSecond) player_.fail("touches stay locked");
}

bool Parent::isMapClear() {
    return player_.screen() == "LevelScreen" && player_.isInputOn() && !player_.sees("PopUp_Bg.png") &&
           !player_.sees("LevelUp_1.png") &&
           !director().runningScene()->children().front()->childByTag(kAlbumTag);
}

void Parent::takeOneStepOut() {
    const std::string screen = player_.screen();
    if (screen == "LevelScreen") return player_.back();
    // The question whether to leave may lie over a board, whose OK then shows but doesn't answer.
    const char* first = screen == "MainScreen" ? "MS_play.png" : ispopupopen_level ? "Common_yes.png" : "";
    if (const auto seen = *first ? player_.find(first) : std::nullopt) return player_.tap(seen->centre());
    for (const char* button : kWaysOut) {
        if (const auto seen = player_.find(button)) return player_.tap(seen->centre());
    }
    // Back on the title screen would close the game; on a story card it goes on into the level, which has a
    // way out.
    if (screen != "MainScreen") player_.back();
}

void Parent::takeOver() {
    player_.release();
    player_.wait(4);  // What the toddler's last tap set off plays out.
    for (const double deadline = player_.driver().time() + kPatience; !isMapClear(); player_.wait(2.5)) {
        if (player_.driver().time() > deadline) player_.fail("there is no way back to the map");
        takeOneStepOut();
    }
    if (player_.screens().size() > 1) player_.fail("a scene is left under the map");
    if (player_.looping() != std::vector<std::string>{"level music.mp3"}) {
        player_.fail("the map should loop its music alone, not " +
                     (player_.looping().empty() ? "nothing" : player_.looping().back()));
    }
    menus::enterLevel(player_, 1);
    menus::leaveLevel(player_);
    if (!player_.missing().empty()) player_.fail("\"" + *player_.missing().begin() + "\" was missed");
}

}  // namespace mira
