/*
 * Sets up the veil and the falling board for a popup's init(), then settles the press cue when the
 * popup enters. A button must be named through cueOnEnter() before that, or the cue is merely
 * held.
 */
#include "minigames/round/RoundPopup.h"

namespace mira {

Ref<Layer> RoundPopup::dropBoard(const std::string& name, const std::string& panel) {
    announce(name);
    createBackground(this, kVeil);
    const Ref<Layer> board = addChild(make<Layer>(), 1);
    createSprite(board, panel, kWindowCentre);

    // Jumps from {0, 0} to {0, 0}, so straight up and back. The board lands after 1 second and
    // rests after 4.
    const auto bounce = [](float height) { return jumpTo(1, {0, 0}, height, 1); };
    board->setY(1500);
    board->runAction(sequence(moveTo(1, {0, 0}), bounce(100), bounce(50), bounce(25)));
    board->runAction(sequence(wait(0.5f), SoundAction::create("pop up Window open.mp3", 1)));
    openForPlay();
    return board;
}

void RoundPopup::onEnter() {
    Screen::onEnter();
    // It lies over the game, which waits with it.
    cued_ ? pressCue_.offer(*cued_) : pressCue_.hold();
}

}  // namespace mira
