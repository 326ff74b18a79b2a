// The pause popup, from which a game is restarted or left. There is no resuming.
#pragma once

#include "minigames/round/RoundPopup.h"

namespace mira {

class Game_restart_screen : public Creatable<Game_restart_screen, RoundPopup> {
public:
    /// All that the popup draws, to be decoded ahead.
    static std::vector<std::string> pictures();

private:
    void init() override;
    bool onTouchBegan(Vec2 finger) override;

    Ref<Sprite> restartButton_;
    Ref<Sprite> exitButton_;
};

}  // namespace mira
