// The level map. Levels are bought and opened here and end here, and it leads to the mini-games and the
// album. Each visit builds a new map from the settings.
#pragma once

#include <array>

#include "menus/Common_coin_diamond_class.h"
#include "menus/LevelOffer.h"
#include "shell/ParticleSetup.h"

namespace mira {

class LevelScreen : public Creatable<LevelScreen> {
public:
    /// All that the celebration of a level bought draws, to be decoded ahead.
    static std::vector<std::string> celebrationPictures();

    void init() override;

private:
    enum class Shortage { Coins, Diamonds };

    /// A level button's opacity is its lock.
    static constexpr uint8_t kLockedOpacity = 254;
    static constexpr uint8_t kUnlockedOpacity = 255;
    /// The padlock on a locked level button, so that a child can see it.
    static constexpr int kLockTag = 1;

    // LevelScreen.cpp: where taps and the back key lead.
    void DisplayAdd();
    bool onTouchBegan(Vec2 finger) override;
    bool ignoresTaps() const;
    bool tapLevel(Vec2 finger);
    void BoardTapAction();
    void Open_Level();
    void openAlbum();
    void pressHome();
    void openLanguages();
    void openMiniGames();
    void onBackKey() override;
    void restBackKey(float inputOffSeconds);
    void Touch_End_MovingSprite(Sprite* sprite, Vec2 position);

    // LevelScreenScenery.cpp: what there is to see.
    void Create_PlayArea();
    void createPlants();
    void createAlbumButton();
    void RandomBtnEffcet();
    void Cloud_move();
    void tapTrees(Vec2 finger);

    // LevelScreenUnlocking.cpp: buying the next level.
    void CreateSkipPopup();
    void Create_LevelScreen_Popup();
    void ChagePopupValue();
    void pointAtNewestLevel();
    void tapBubble();
    void askAbout(Shortage shortage);
    void answerQuestion(Answer answer);
    void Check_LevelUP();
    void CreateLevel_Popup();
    void displayparticle();
    void IsLevelPopupOpenFalse();

    void EnableKeyBack() { setBackKeyEnabled(true); }
    void DisableKeyBack() { setBackKeyEnabled(false); }
    void Tap_Sound() { TapSound(); }
    void Entry_Sound() {}

    /// Waits while the back key is to be ignored.
    Ref<Sprite> background_;
    std::array<Ref<Sprite>, kLevelCount> levelButtons_;
    std::vector<Ref<Sprite>> trees_;
    /// Waits while the trees are to be left in peace.
    Ref<Sprite> smallTree_;
    Ref<Sprite> fairground_;
    Ref<Sprite> home_;
    Ref<Sprite> languageButton_;
    Ref<Sprite> albumButton_;
    Ref<Sprite> arrow_;
    Ref<ParticleSetup> particle_;
    Ref<Common_coin_diamond_class> bar_;

    Ref<OfferBubble> bubble_;
    Ref<Question> notEnough_;
    Shortage shortage_ = Shortage::Coins;
    /// Null unless a purchase is being celebrated.
    Ref<Layer> celebration_;
};

}  // namespace mira
