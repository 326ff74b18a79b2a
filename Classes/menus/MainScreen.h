// The title screen: Mira in the garden, the PLAY button, the two sound switches and the share button.
#pragma once

#include "shell/Screen.h"

namespace mira {

class MainScreen : public Creatable<MainScreen> {
public:
    void init() override;

private:
    // MainScreen.cpp: the scene, Mira and PLAY.
    void createHearts();
    void createGirl();
    void createStars();
    void createPlayButton();
    void ButtonIdelEffect();
    void RandomanimationGirl1();
    void Start_Vocal() override;
    void ShowPopup();
    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override;
    void pressPlay();
    void tickleGirl();
    void ReplaceScene();

    // MainScreenSettings.cpp: the column of buttons.
    void createSettings();
    Ref<Button> addSettingsButton(const char* image, const char* pressedImage, float y, int tag);
    void animateSettings();
    void applySwitches();
    void ActionOnSettingPanel(Button& button);
    void flipSwitch(Button& button, int& isOn);
    void share();
    bool saveSharePicture();
    void ShowMoreApp() { demoClass::JOVPromotion_ShowMoreButton(); }

    // The settings are always out and the title is part of the background, so these have nothing to do.
    void EnabledPanel() {}
    void DisabledPanel() {}
    void OpenSettingpanel() {}
    void StartingTitleEffect() {}
    void Starting_allEffect() {}
    void SmileSFX() {}
    void Entry_Sound() {}
    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }

    /// Waits while the host is not to be bothered again by the share button or the back key.
    Ref<Sprite> background_;
    /// The settings buttons are deaf while it moves or waits.
    Ref<Sprite> firstHeart_;
    Ref<Skeleton> girl_;
    Ref<Sprite> play_;
    Ref<Menu> settings_;
    Ref<Button> shareButton_;
    Ref<Button> musicButton_;
    Ref<Button> effectsButton_;

    static constexpr float kHostRestSeconds = 3.5f;
};

}  // namespace mira
