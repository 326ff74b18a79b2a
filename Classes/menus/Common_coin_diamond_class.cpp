#include "menus/Common_coin_diamond_class.h"

#include "menus/Coin_popup.h"
#include "menus/Labels.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"
#include "shell/Routes.h"

namespace mira {
namespace {

constexpr float kCountSize = 30;
constexpr float kCountWidth = 96;
/// Hosts raise the bar by about this much, so overlays are lowered again.
constexpr float kOverlayY = -2 * I5_Height;

void showCount(Label& label, int count) {
    const std::string text = std::to_string(count);
    if (text == label.text()) return;
    label.setFontSize(kCountSize);
    label.setText(text);
    label.wrapText(kCountWidth);
}

}  // namespace

Ref<Common_coin_diamond_class> Common_coin_diamond_class::addTo(Node* host, int z, float y) {
    const Ref<Common_coin_diamond_class> bar = host->addChild(create(), z, kBarTag);
    bar->setY(y);
    return bar;
}

void Common_coin_diamond_class::init() {
    // The coins popup, and the hub, which opens over a level; from the map it is a scene of its own.
    decodeAhead(this, Coin_popup::pictures(), Showing::Maybe);
    if (which_level != 0) decodeAhead(this, routes::hubPictures(), Showing::Maybe);
    announce("Common_coin_diamond_class");
    createSprite(this, "Common_coin_images_02.png", {216, 960});
    createSprite(this, "Common_coin_images_01.png", {520, 960});
    coinPlus_ = createSprite(this, "Common_coin_images_plus.png", {319, 962});
    diamondPlus_ = createSprite(this, "Common_coin_images_plus.png", {615, 962});
    coinLabel_ = addLabel(*this, "", kCountSize, {239, 962});
    diamondLabel_ = addLabel(*this, "", kCountSize, {541, 962});
    home_ = createSprite(this, "Setting_menu.png", {50, 960});
    home_->setScaleY(BtnScaleY);
    showBalances();
    CreateSkipPopup();
    openForPlay();
    scheduleUpdate();
}

void Common_coin_diamond_class::CreateSkipPopup() {
    leavePopup_ = addChild(make<Question>("all lost", 540.f), 50);
    leavePopup_->fitToLanguage();
    // Staying loses nothing.
    leavePopup_->cueOnOpen(Answer::No);
}

void Common_coin_diamond_class::update_coin(int delta) {
    wallet::addCoins(delta);
    showBalances();
}

void Common_coin_diamond_class::showBalances() {
    showCount(*coinLabel_, wallet::coins());
    showCount(*diamondLabel_, wallet::diamonds());
}

void Common_coin_diamond_class::pressBack() {
    if (isBusy()) return;
    if (hasOverlay()) return closeOverlay();
    toggleLeavePopup();
}

void Common_coin_diamond_class::closeOverlay() {
    if (!hasOverlay()) return;
    // At once: a step later the overlay could still take a tap, and lock input on its way out.
    removeChildByTag(kOverlayTag);
    Touch_Enable();  // The overlay may have switched input off, and its timer goes with it.
}

void Common_coin_diamond_class::toggleLeavePopup() {
    ispopupopen_level = !ispopupopen_level;
    if (ispopupopen_level) return leavePopup_->open(0.1f);
    leavePopup_->close(0);
}

bool Common_coin_diamond_class::onTouchBegan(Vec2 finger) {
    // The tap that closes the popup must not also pick up a tool that lies behind it.
    setSwallowsTouches(leavePopup_->isOpen());
    if (hasOverlay() || isBusy()) return true;
    // A level may ask the question over a board of its own.
    if (ispopupopen && !leavePopup_->isOpen()) return true;

    if (leavePopup_->isOpen()) {
        answerLeavePopup(leavePopup_->answerAt(toWorld(finger)));
    } else if (coinPlus_->boundingBox().contains(finger)) {
        openExchange();
    } else if (diamondPlus_->boundingBox().contains(finger)) {
        openMiniGames();
    } else if (home_->boundingBox().contains(finger) && !home_->hasActions()) {
        pressHome();
    }
    return true;
}

void Common_coin_diamond_class::answerLeavePopup(Answer answer) {
    if (answer == Answer::None) return;
    Tap_Sound();
    ispopupopen_level = false;
    leavePopup_->close(0);
    if (answer == Answer::Yes) travelTo(LevelScreen::createScene());
}

void Common_coin_diamond_class::openExchange() {
    TapSound();
    Touch_Method(2.5f);
    demoClass::JOVPromotion_HideMoreButton();
    restHostUnder(*addChild(Coin_popup::create(), 101, kOverlayTag));
}

// Whatever the host's step wants, it is neither shown nor said under the overlay, until the overlay goes: the
// overlay says what it wants itself as it comes on stage (the exchange an offer, the hub nothing), and so
// holds the host's want back.
void Common_coin_diamond_class::restHostUnder(Node& overlay) { overlay.setY(kOverlayY); }

void Common_coin_diamond_class::openMiniGames() {
    TapSound();
    demoClass::JOVPromotion_HideMoreButton();
    if (which_level == 0) return director().replaceScene(fadeThroughBlack(0.2f, routes::hubScene()));
    restHostUnder(*addChild(routes::hubOverlay(), 1001, kOverlayTag));
}

void Common_coin_diamond_class::pressHome() {
    TapButtonSound();
    toggleLeavePopup();
    home_->runAction(sequence(scaleTo(0.5f, 1.1f, BtnScaleY + 0.1f), scaleTo(0.5f, 1, BtnScaleY), wait(3)));
}

}  // namespace mira
