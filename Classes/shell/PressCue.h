// What a popup or a card waits for: the button that the child is to press next. Once the child has been still
// for a while the button pulses about its own size (see Reminder); once the want is dropped it rests at that
// size again, so that a board opened a second time shows its buttons as they were drawn.
#pragma once

#include "shell/Beckoning.h"
#include "shell/Reminder.h"

namespace mira {

class PressCue {
public:
    /// `owner` is the popup or card that waits: the newest owner's cue is the one brought back, so the
    /// level under it stays quiet.
    explicit PressCue(Node& owner) : owner_(&owner) {}

    /// Nothing to press yet, but the level under the owner is to be held back: its cue and its line wait.
    void hold();
    /// The button to press, and the line said once more after a longer stillness. In place of any earlier.
    void offer(Node& button, std::string line = {});
    /// Nothing more is wanted here: the pulse stops, and the button is back at its own size.
    void withdraw();

    /// The button offered, if any.
    Node* button() const { return button_.get(); }

private:
    Node* owner_;
    Ref<Node> button_;
    Beckoning beckoning_;
};

}  // namespace mira
