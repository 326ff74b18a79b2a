/*
 * Builds the level map from the stored level and sends each tap or press of the back key to what
 * it opens. A tap goes first to the question about a short balance, then, unless a popup or a
 * celebration holds the map, to the unlocked levels, and last to the trees and the other buttons.
 * Opening a level sets the global which_level and, a second later, travels to the story scene.
 */
#include "menus/LevelScreen.h"

#include <algorithm>

#include "menus/AlbumView.h"
#include "menus/LanguageSelection.h"
#include "menus/MainScreen.h"
#include "menus/Story_view.h"
#include "menus/TallScreen.h"
#include "menus/Travel.h"
#include "shell/Routes.h"

namespace mira {
namespace {

constexpr int kLanguagePopupTag = 2001;
// Stored once a level has been tapped. The arrow is placed only for kHintWanted, so on the next
// visit it no longer points at that level.
constexpr int kHintSeen = 2;

void swell(Sprite& button) {
    const float x = button.scaleX();
    const float y = button.scaleY();
    button.runAction(sequence(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y)));
}

}  // namespace

void LevelScreen::init() {
    sendScreenName("LevelScreen");
    // The board that celebrates a level bought.
    decodeAhead(this, celebrationPictures(), Showing::Maybe);
    isLevelScreen = true;
    isMainScreen = false;
    isinlevel = true;
    which_level = 0;
    // A level may have ended with a popup up.
    ispopupopen = false;
    ispopupopen_level = false;
    // Keeps a stored number within the tables, which are indexed by level - 1: a 9 becomes 6, and
    // at 0 nothing is on sale.
    whichLevel = std::clamp(settings().getInt(keys::kLevel), 0, kLevelCount);
    logDebug("level number %d", whichLevel);
    logDebug("language id is %d", LanguageID);

    background_ = squeezeOver(*this, "LS_bg.png");
    Create_PlayArea();
    createAlbumButton();
    CreateSkipPopup();
    // Needs the buttons made by Create_PlayArea(), because the refresh at its end sets their
    // locks.
    Create_LevelScreen_Popup();
    particle_ = addChild(ParticleSetup::create(), 100);
    bar_ = Common_coin_diamond_class::addTo(this, 100);
    // The map has its own home button. The bar's is moved away rather than hidden, since it would
    // answer to taps even unseen.
    bar_->homeButton()->setPosition(kParked);

    audio().playMusic("level music.mp3");
    scheduleOnce(&LevelScreen::DisplayAdd, 1);
    scheduleOnce(&LevelScreen::Cloud_move, 1);
    openForPlay();
    Touch_Method(1.1f);
}

void LevelScreen::DisplayAdd() {
    demoClass::JOVPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

bool LevelScreen::onTouchBegan(Vec2 finger) {
    answerQuestion(notEnough_->answerAt(toWorld(finger)));
    if (ignoresTaps() || tapLevel(finger)) return true;

    const auto isOn = [finger](const Sprite* sprite) { return sprite->boundingBox().contains(finger); };
    // Trees do not use up the tap, so a button that overlaps one still answers.
    tapTrees(finger);
    if (isOn(albumButton_)) {
        openAlbum();
    } else if (isOn(bubble_)) {
        tapBubble();
    } else if (isOn(home_)) {
        pressHome();
    } else if (isOn(languageButton_) && !isMultiLanguagePopupOpen) {
        openLanguages();
    } else if (isOn(fairground_)) {
        openMiniGames();
    }
    return true;
}

bool LevelScreen::ignoresTaps() const {
    return celebration_ || notEnough_->isOpen() || notEnough_->isBusy() || bar_->hasOverlay() || ispopupopen;
}

bool LevelScreen::tapLevel(Vec2 finger) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const Sprite& button = *levelButtons_[level - 1];
        // The opacity is the lock: a button at 254 is skipped, although it looks the same as one
        // at 255.
        if (button.opacity() != kUnlockedOpacity || !button.boundingBox().contains(finger)) continue;
        which_level = level;
        BoardTapAction();
        settings().store(keys::levelHint(level), kHintSeen);
        return true;
    }
    return false;
}

void LevelScreen::BoardTapAction() {
    Sprite& button = *levelButtons_[which_level - 1];
    button.runAction(sequence(scaleTo(0.3f, 1, 1.1f), scaleTo(0.3f, 1)));
    particle_->ResetParticle(false, button.position(), 0.1f);
    demoClass::JOVPromotion_HideMoreButton();
    // Longer than the second before Open_Level(), so that no other tap changes which_level in
    // between.
    Touch_Method(3);
    scheduleOnce(&LevelScreen::Open_Level, 1);
}

void LevelScreen::Open_Level() {
    demoClass::JOVPromotion_HideMoreButton();
    isLevelScreen = false;
    travelTo(Story_view::createScene());
}

void LevelScreen::openAlbum() {
    Tap_Sound();
    demoClass::JOVPromotion_HideMoreButton();
    addChild(AlbumView::create(), 1000, kAlbumTag);
}

void LevelScreen::pressHome() {
    swell(*home_);
    Touch_Method(2);
    demoClass::JOVPromotion_HideMoreButton();
    Tap_Sound();
    travelTo(MainScreen::createScene());
}

void LevelScreen::openLanguages() {
    swell(*languageButton_);
    Touch_Method(1);
    Tap_Sound();
    demoClass::JOVPromotion_HideMoreButton();
    // The popup's init() scales only its width, so the height is matched here.
    addChild(LanguageSelection::create(), 500, kLanguagePopupTag)->setScaleY(0.9f);
}

void LevelScreen::openMiniGames() {
    Touch_Method(2);
    particle_->ResetParticle(false, fairground_->position(), 0.1f);
    logDebug("mini Game Open");
    demoClass::JOVPromotion_HideMoreButton();
    travelTo(routes::hubScene());
}

/// Closes the frontmost popup, or else leaves for the title screen.
void LevelScreen::onBackKey() {
    if (background_->hasActions() || notEnough_->isBusy() || bar_->isBusy()) return;

    if (childByTag(kLanguagePopupTag)) {
        // The popup is removed without its own close(), so its flag has to be lowered here.
        isMultiLanguagePopupOpen = false;
        removeChildByTag(kLanguagePopupTag);
        demoClass::JOVPromotion_ShowMoreButton();
        restBackKey(2);
    } else if (childByTag(kAlbumTag)) {
        removeChildByTag(kAlbumTag);
        restBackKey(2);
    } else if (bar_->hasOverlay() || childByTag(kOverlayTag)) {
        // An overlay can hang from the bar or, when the question opened the exchange, from the map
        // itself, so both places are emptied.
        bar_->closeOverlay();
        removeChildByTag(kOverlayTag);
        demoClass::JOVPromotion_ShowMoreButton();
        restBackKey(1);
    } else if (notEnough_->isOpen()) {
        ispopupopen = false;
        notEnough_->close(0);
    } else if (ispopupopen_level) {
        bar_->toggleLeavePopup();
    } else {
        audio().stopAllEffects();
        restBackKey(2);
        travelTo(MainScreen::createScene());
    }
}

void LevelScreen::restBackKey(float inputOffSeconds) {
    // The back key rests for 1.5 seconds whatever the argument, which sets only how long touches
    // rest. A quick second press thus does not close the next popup as well.
    background_->runAction(wait(1.5f));
    Touch_Method(inputOffSeconds);
}

void LevelScreen::Touch_End_MovingSprite(Sprite* sprite, Vec2 position) {
    Touch_Method(0.5f);
    sprite->runAction(sequence(easeBackOut(moveTo(0.45f, position)), ZorderLocalAction::create(1)));
}

}  // namespace mira
