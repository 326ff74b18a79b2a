// What the pause and game-over popups share: a veil, and a board that drops in and bounces to rest.
#pragma once

#include "shell/PressCue.h"
#include "shell/Screen.h"

namespace mira {

class RoundPopup : public Screen {
public:
    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    void Entry_Sound() {}

    /// Under the board.
    static constexpr const char* kVeil = "PopUp_Bg.png";

protected:
    /// Announces the popup and starts the drop. Returns the board, which holds only `panel` so far. What is
    /// put on it answers taps at its resting place, wherever the board is just then.
    Ref<Layer> dropBoard(const std::string& name, const std::string& panel);
    /// The button that the board waits for, from the moment it is shown.
    void cueOnEnter(Node& button) { cued_ = &button; }

private:
    void onEnter() override;

    Ref<Node> cued_;
    PressCue pressCue_{*this};
};

}  // namespace mira
