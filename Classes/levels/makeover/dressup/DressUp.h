// Level 6: the player dresses Mira from the wardrobe for as long as they like, and ends the day with a photo
// of her and her friend for the album.
#pragma once

#include "levels/makeover/dressup/Wardrobe.h"
#include "levels/treatment/IdleAnimator.h"
#include "levels/treatment/Sounds.h"
#include "menus/Common_coin_diamond_class.h"
#include "shell/Beckoning.h"
#include "shell/ParticleSetup.h"
#include "shell/Reminder.h"

namespace mira {

class DressUp : public Creatable<DressUp> {
public:
    void init() override;

    /// Stops all effects. Types 1 to 3 then start the level afresh.
    void UINevigate(int type);
    // The wardrobe and the camera button.
    void hideUI() { setUIVisible(false); }
    void showUI() { setUIVisible(true); }
    /// Raises Is_KeyBackOff for this long. The key itself goes on working.
    void KeyBackOFF(float seconds);

    bool Is_KeyBackOff = false;

private:
    void createCharacters();
    /// Lists what she does when idle.
    void ChangeAnimation();
    /// Keeps Mira moving whenever she has nothing to show off.
    void StartAnimation();
    void createCamera();
    void setUIVisible(bool visible);
    void Start_Vocal() override;
    void Tap_Sound() { audio().playEffect("Tap Button.mp3"); }
    void Entry_Sound() {}

    bool onTouchBegan(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void onBackKey() override;
    void ManageKeyBack() { Is_KeyBackOff = false; }

    void openTab(Category category);
    void turnPage();
    void putOn(Item item);
    bool canShowOff(Category category) const;
    void showOff(Category category);
    void Appreciation();

    /// What she needs next: something from the open tab, then a tab not yet chosen from, then the photo.
    /// It is said again after every touch, and its cue comes back whenever the child is still.
    void offerNext();
    Want wantNext();

    void takePhoto();
    void poseTogether();
    void BoyAnimation();
    void GotoLevel();

    Ref<ParticleSetup> Particle_Layer;
    Ref<Common_coin_diamond_class> Coin_Bar;
    Ref<Sprite> Bg_Sprite;
    Ref<Skeleton> Girl_Skeleton;
    Ref<Skeleton> Boy_Skeleton;
    Ref<Sprite> Shadow_Sprite;
    Ref<Sprite> Camera_Btn;
    /// The camera's flash.
    Ref<Sprite> Photo_Object;
    Ref<Wardrobe> wardrobe_;
    /// Runs a wait while Mira shows off an item or is being praised.
    Ref<Node> fuss_;
    /// Runs the sounds that Mira and her friend make.
    Ref<Node> chatter_;

    std::vector<std::string> Anim_List;
    Outfit outfit_;
    Voice voice_;
    ByCategory<bool> isTabIntroduced_{};
    bool hasTakenPhoto_ = false;
    Beckoning beckoning_;
    int Touch_Log_Count = 0;
};

}  // namespace mira
