// The board that ends every mini-game and turns its score into diamonds.
#pragma once

#include "minigames/round/RoundPopup.h"

namespace mira {

class Minigame_game_over_screen : public Creatable<Minigame_game_over_screen, RoundPopup> {
public:
    /// All that the board draws, to be decoded ahead.
    static std::vector<std::string> pictures();
    /// Pays for the score and shows it. The game stores its best score first.
    void Score_count(int score);

private:
    void init() override;
    bool onTouchBegan(Vec2 finger) override;
    void navigate_two();

    Ref<Sprite> okButton_;
    Ref<Label> scoreLabel_;
    Ref<Label> bestLabel_;
    Ref<Label> diamondsLabel_;
};

}  // namespace mira
