/*
 * Lays out the language popup as buttons that share one handler, which tells them apart by tag: a
 * place in the language table, the backdrop or the close button. Choosing a language records it in
 * the global and in the settings, closes the popup and replaces the scene with a new title screen.
 * A global flag is up while the popup is open, and the screens beneath read it to hold back taps
 * of their own.
 */
#include "menus/LanguageSelection.h"

#include "menus/MainScreen.h"

namespace mira {
namespace {

/// A language button's tag is its place in this table.
constexpr int kLanguages[] = {
    54, 19,       10,  // Chinese, French, German
    15, 41,       29,  // Spanish, Russian, Korean
    26, 34,       2,   // Japanese, Dutch, Arabic
    21, kEnglish,      // Hindi
};
constexpr float kColumns[] = {180, 380, 580};
constexpr float kRows[] = {740, 570, 400, 240};

// Both tags must stay clear of the places in the table, since the handler takes any other tag for
// an index.
constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

}  // namespace

void LanguageSelection::init() {
    isMultiLanguagePopupOpen = true;
    demoClass::JOVPromotion_HideMoreButton();
    logDebug("winSize.height====%f", kWindow.height);
    setScaleX(0.9f);

    // As a button, the backdrop keeps taps from the screen behind.
    const Ref<Button> backdrop = addButton("PopUp_Bg.png", kWindowCentre, kBackdropTag);
    createSprite(backdrop, "PopUp_Box.png", backdrop->contentSize().centre() + Vec2{0, I5_Height});
    addButton("PopUp_Close.png", {675, 850 + I5_Height}, kCloseTag)->setScaleY(0.8f);
    // Fills the rows from left to right: the last button, i = 10, lands in column 10 % 3 = 1 and
    // row 10 / 3 = 3, at (380, 240 + I5_Height).
    for (int i = 0; i < std::ssize(kLanguages); ++i) {
        const Vec2 position{kColumns[i % std::size(kColumns)], kRows[i / std::size(kColumns)] + I5_Height};
        addButton(getFormatedString("Language_%d.png", i), position, i)->setScale(0.7f, 0.6f);
    }

    dispatcher().setAccelerometerEnabled(true);
    setAccelerationEnabled(true);
    EnabledKeyBack();
    EnableTouch();
}

Ref<Button> LanguageSelection::addButton(const std::string& image, Vec2 position, int tag) {
    const auto handler = [this](Button& pressed) { Button_TouchMethod(pressed); };
    const Ref<Button> button = createButton(this, image, image, handler, position.x, position.y);
    button->setTag(tag);
    return button;
}

void LanguageSelection::Button_TouchMethod(const Button& button) {
    switch (button.tag()) {
        case kBackdropTag: return;
        case kCloseTag:
            close();
            if (isMainScreen) demoClass::JOVPromotion_ShowHomeScreenPopup(true);
            return;
        default: return choose(kLanguages[button.tag()]);
    }
}

void LanguageSelection::choose(int language) {
    LanguageID = language;
    settings().set(keys::kHasChosenLanguage, true);
    settings().store(keys::kChosenLanguage, language);
    // Lowers the popup flag before the new title screen appears, which ignores taps while it is
    // up.
    close();
    demoClass::My_LanguageCodeIs(language);
    director().replaceScene(MainScreen::createScene());
}

void LanguageSelection::close() {
    navigate();
    TapSound();
    demoClass::JOVPromotion_ShowMoreButton();
    removeFromParent();
}

}  // namespace mira
