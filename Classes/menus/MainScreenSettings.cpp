// The title screen's column of buttons: the music switch, the sound-effect switch and share.
#include "engine/core/Cache.h"
#include "menus/MainScreen.h"

namespace mira {
namespace {

constexpr int kMusicTag = 1001;
constexpr int kEffectsTag = 1002;
constexpr int kShareTag = 1003;

constexpr const char* kMusicOn = "Setting_soundon.png";
constexpr const char* kMusicOff = "Setting_soundof.png";
constexpr const char* kEffectsOn = "Setting_micon.png";
constexpr const char* kEffectsOff = "Setting_micof.png";

void press(Button& button) {
    button.runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    TapSound();
}

}  // namespace

void MainScreen::createSettings() {
    settings_ = addChild(make<Menu>(), 50);
    shareButton_ =
        addSettingsButton("Setting_share.png", "Setting_share.png", 600 + 5.2f * I5_Height, kShareTag);
    musicButton_ = addSettingsButton(kMusicOn, kMusicOff, 692 - I5_Height, kMusicTag);
    effectsButton_ = addSettingsButton(kEffectsOn, kEffectsOff, 783 - I5_Height, kEffectsTag);
    // Comes last because it sets pictures on musicButton_ and effectsButton_, which must exist by
    // then.
    applySwitches();
}

Ref<Button> MainScreen::addSettingsButton(const char* image, const char* pressedImage, float y, int tag) {
    const auto handler = [this](Button& pressed) { ActionOnSettingPanel(pressed); };
    const Ref<Button> button = settings_->addChild(make<Button>(image, pressedImage, handler), 0, tag);
    button->setPosition({716, y});
    button->setScale(0);  // Its first bounce brings it out.
    return button;
}

void MainScreen::animateSettings() {
    // The buttons start at scale 0, so nothing shows for the first 2.2 seconds. `away` is the
    // outward half of the bounce; the other half settles at BtnScaleY in height.
    const auto bounce = [](const ActionRef& away) {
        return sequence(wait(2.2f), away, scaleTo(0.2f, 1, BtnScaleY));
    };
    shareButton_->runAction(repeatForever(bounce(scaleTo(0.2f, 1))));
    // This loop takes 2.2 + 0.4 + 0.2 + 1.9 = 4.7 seconds and the one above takes 2.6, so the two
    // don't keep step.
    shareButton_->runAction(repeatForever(sequence(bounce(scaleTo(0.4f, 0.9f)), wait(1.9f))));
    musicButton_->runAction(repeatForever(bounce(easeBounceOut(scaleTo(0.1f, 1.1f)))));
    effectsButton_->runAction(repeatForever(bounce(easeBounceOut(scaleTo(0.1f, 1.1f)))));
}

void MainScreen::applySwitches() {
    audio().setMusicVolume(music ? 1 : 0);
    audio().setEffectsVolume(effects ? 1 : 0);
    musicButton_->setNormalImage(music ? kMusicOn : kMusicOff);
    effectsButton_->setNormalImage(effects ? kEffectsOn : kEffectsOff);
}

void MainScreen::ActionOnSettingPanel(Button& button) {
    if (isMultiLanguagePopupOpen || firstHeart_->hasActions()) return;
    switch (button.tag()) {
        case kMusicTag: return flipSwitch(button, music);
        case kEffectsTag: return flipSwitch(button, effects);
        case kShareTag: return share();
    }
}

void MainScreen::flipSwitch(Button& button, int& isOn) {
    // The tap sound starts before the volumes change: switching the effects off starts it at
    // volume 1, and switching them on starts it at volume 0.
    press(button);
    isOn = !isOn;
    applySwitches();
}

// Two waits work side by side. A tap at 0 seconds makes the column deaf until 1.5 and rests the
// host until 3.5. A tap at 2 gets past the first wait, starts it again and stops at the second,
// without a picture. A tap at 4 shares again.
void MainScreen::share() {
    firstHeart_->runAction(wait(1.5f));
    if (background_->hasActions()) return;
    background_->runAction(wait(kHostRestSeconds));
    press(*shareButton_);
    Touch_Method(1.3f);
    demoClass::JOVPromotion_HideMoreButton();
    scheduleOnce(&MainScreen::ShowMoreApp, 1);
    if (saveSharePicture()) demoClass::Open_Share_Sheet();
}

bool MainScreen::saveSharePicture() {
    assetCache().dropUnused();  // Makes room for the picture.
    // Hiding the menu takes its three buttons out of the picture. They are shown again before the
    // file is written, so a failed write can't leave them hidden; it only keeps share() from
    // opening the sheet.
    settings_->setVisible(false);
    play_->setVisible(false);
    // Drawn without its scene, the layer fills the picture even while a banner squeezes the scene.
    const Image picture = RenderTexture(kWindow).capture(*this, kBlack);
    settings_->setVisible(true);
    play_->setVisible(true);
    director().runningScene()->setScaleY(ScalePixels / 100);
    return picture.savePng(files().writableFolder() + kShareImage);
}

}  // namespace mira
