// The mini-game hub: a tile for each game, and the diamond balance. It is a scene of its own, or an overlay
// on a level's coin and diamond bar.
#pragma once

#include "minigames/Games.h"
#include "shell/ParticleSetup.h"

namespace mira {

class Minigame_levelScreen : public Creatable<Minigame_levelScreen> {
public:
    /// A hub that is laid out for a level's squeezed layer, and that closes by removing itself.
    static Ref<Minigame_levelScreen> createOverlay();
    /// The pictures that it shows as it opens.
    static std::vector<std::string> pictures();

    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    void Entry_Sound() {}

private:
    void init() override;
    void addClouds();
    void addTileArt();
    void celebrateNewDiamonds();

    void update() override;
    /// Over a level it holds the level's cue back: nothing there pulses or speaks while games are played.
    void onEnter() override;
    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override;

    void choose(Game game, Vec2 burst);
    void navigate();
    void close();

    Ref<Sprite> background_;
    Ref<Sprite> closeButton_;
    Ref<Sprite> diamondIcon_;
    Ref<Label> diamondLabel_;
    Ref<ParticleSetup> parti_mini_level;
    /// The game that is about to open.
    Game chosen_ = kNoGame;
    bool isOverlay_ = false;
};

}  // namespace mira
