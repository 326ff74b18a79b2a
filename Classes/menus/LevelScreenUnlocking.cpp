// Buying the next level on the map: the offer, the question when a balance is short, and the celebration.
#include "menus/Coin_popup.h"
#include "menus/LevelScreen.h"
#include "menus/TallScreen.h"
#include "menus/Travel.h"
#include "shell/Routes.h"

namespace mira {
namespace {

constexpr Vec2 kArrowAbove[kLevelCount] = {{322, 115},    {196, 327}, {392, 421},
                                           {321, 670.4f}, {516, 821}, {293, 785}};
constexpr int kHintWanted = 1;
/// The confetti bursts out from behind her portrait and the banner, so that it never hides her face or the
/// words.
constexpr int kConfettiZ = 1;
constexpr int kPortraitZ = 2;

/// The celebration's backdrop, its rays, her portrait and the banner.
constexpr const char* kCelebration[] = {"LevelUp_1.png", "LevelUp_2.png", "LevelUp_3.png", "LevelUp_4.png"};

constexpr const char* kShortOfCoins = "Oh! You are out of coins. Want to exchange the diamonds with coins?";
constexpr const char* kShortOfDiamonds = "You're not having enough diamonds.Want to buy more?";

// Grows from nothing to a little over full size, settles and slides to `rest`. That takes 1 + 1 +
// 0.2 + 0.2 = 2.4 seconds, which must fit into the 3.5 that the celebration lasts.
void popUp(Sprite& sprite, Vec2 rest) {
    sprite.setScale(0);
    sprite.runAction(sequence(wait(1), scaleTo(1, 1.1f), scaleTo(0.2f, 1), moveTo(0.2f, rest)));
}

}  // namespace

// Depth 102 puts the question over the bar at 100 and the exchange at 101. The text given here is
// only a first one, since askAbout() sets it before each opening.
void LevelScreen::CreateSkipPopup() {
    notEnough_ = addChild(make<Question>(kShortOfCoins, 575.f), 102);
    notEnough_->message().setScale(0.95f);
    notEnough_->fitToLanguage();
    // Yes leads to where the missing coins or diamonds are won, and nothing on the map is lost.
    notEnough_->cueOnOpen(Answer::Yes);
}

void LevelScreen::Create_LevelScreen_Popup() {
    arrow_ = createSprite(this, "Ls_Arrow.png", kParked, 10);
    arrow_->setRotation(-90);
    bubble_ = addChild(make<OfferBubble>(), 20);
    ChagePopupValue();
}

// Brings the map in line with whichLevel, both when it is built and after a purchase. At 3, the
// buttons of levels 2 and 3 are unlocked, 4 to 6 keep their padlocks, and the bubble offers level
// 4 for 1000 coins and 40 diamonds.
void LevelScreen::ChagePopupValue() {
    bubble_->present(LevelOffer::following(whichLevel));
    for (int level = 2; level <= kLevelCount; ++level) {
        Sprite& button = *levelButtons_[level - 1];
        button.setOpacity(level <= whichLevel ? kUnlockedOpacity : kLockedOpacity);
        button.childByTag(kLockTag)->setVisible(level > whichLevel);
    }
    pointAtNewestLevel();
}

void LevelScreen::pointAtNewestLevel() {
    if (whichLevel >= 1 && settings().getInt(keys::levelHint(whichLevel)) == kHintWanted) {
        arrow_->setPosition(kArrowAbove[whichLevel - 1]);
    }
    // The old bobbing has to end first, or after a purchase two endless ones would add up.
    arrow_->stopAllActions();
    if (whichLevel == kLevelCount) return;
    arrow_->runAction(repeatForever(sequence(moveBy(0.5f, {0, 20}), moveBy(0.5f, {0, -20}))));
}

// A player short of both is asked about diamonds: for level 4 at 1000 coins and 40 diamonds, a
// balance of 900 and 30 leads to the mini-games, one of 900 and 40 to the exchange.
void LevelScreen::tapBubble() {
    const LevelOffer* offer = LevelOffer::following(whichLevel);
    if (!offer) return;
    if (wallet::canAfford(offer->price)) return scheduleOnce(&LevelScreen::Check_LevelUP, 0);
    // Diamonds come first, since the exchange would take even more of them.
    askAbout(wallet::diamonds() < offer->price.diamonds ? Shortage::Diamonds : Shortage::Coins);
}

void LevelScreen::askAbout(Shortage shortage) {
    shortage_ = shortage;
    const bool isShortOfCoins = shortage == Shortage::Coins;
    notEnough_->message().setText(JovMultiLanguageString(isShortOfCoins ? kShortOfCoins : kShortOfDiamonds));
    notEnough_->showPicture(isShortOfCoins ? "Question_Swap.png" : "Question_Play.png");
    notEnough_->openAtOnce();
    ispopupopen = true;  // Or the bar would answer to taps through the veil.
    audio().playEffect("pop up open.mp3");
    demoClass::JOVPromotion_HideMoreButton();
}

// Runs on each tap that reaches the map, so None has to leave everything as it is. Yes closes the
// question at once to make room for what follows, while No takes 0.2 seconds and rests the touches
// meanwhile.
void LevelScreen::answerQuestion(Answer answer) {
    if (answer == Answer::None) return;
    Tap_Sound();
    audio().playEffect("pop up close.mp3");
    ispopupopen = false;
    notEnough_->close(answer == Answer::Yes ? 0 : 0.2f);

    if (answer == Answer::No) {
        Touch_Method(0.5f);
        demoClass::JOVPromotion_ShowMoreButton();
    } else if (shortage_ == Shortage::Coins) {
        addChild(Coin_popup::create(), 101, kOverlayTag);
    } else {
        Touch_Method(1);
        travelTo(routes::hubScene());
    }
}

void LevelScreen::Check_LevelUP() {
    const LevelOffer* offer = LevelOffer::following(whichLevel);
    // The level is raised and stored as part of the purchase: with whichLevel at 1, it costs 180
    // coins and leaves whichLevel at 2. Without an offer, or when the purchase fails, nothing is
    // celebrated.
    if (!offer || !wallet::buy(offer->price, [] { settings().set(keys::kLevel, ++whichLevel); })) return;
    logDebug("coin number %d", wallet::coins());
    logDebug("dim number %d", wallet::diamonds());
    demoClass::JOVPromotion_HideMoreButton();
    CreateLevel_Popup();
    ChagePopupValue();
}

// Reads the table that CreateLevel_Popup() draws from, so a picture changed there is also the one
// decoded ahead.
std::vector<std::string> LevelScreen::celebrationPictures() {
    return {std::begin(kCelebration), std::end(kCelebration)};
}

void LevelScreen::CreateLevel_Popup() {
    // The names follow the order of the table, which must keep four entries for this to compile.
    const auto& [backdrop, raysPicture, portrait, banner] = kCelebration;
    celebration_ = addChild(make<Layer>(), 100);
    createBackground(celebration_, backdrop)->setScaleY(kBackgroundStretch);
    const Ref<Sprite> rays = createBackground(celebration_, raysPicture);
    rays->setScale(0);
    rays->runAction(sequence(wait(1.2f), scaleTo(1, 1), rotateBy(2, -720)));
    popUp(*createSprite(celebration_, portrait, {384, 560}, kPortraitZ), kWindowCentre);
    popUp(*createSprite(celebration_, banner, {384, 300}, kPortraitZ), {384, 385});

    audio().playEffect("Level up particle.mp3");
    // Must fire before the layer is removed, since the confetti is added to it.
    scheduleOnce(&LevelScreen::displayparticle, 1.4f);
    scheduleOnce(&LevelScreen::IsLevelPopupOpenFalse, 3.5f);
}

void LevelScreen::displayparticle() {
    AddParticle(celebration_, "levelupparti.plist", kWindowCentre, /*stop=*/false, /*autoRemove=*/true,
                kConfettiZ);
}

void LevelScreen::IsLevelPopupOpenFalse() {
    // Clears the member, which lets taps through again, while the exchanged reference keeps the
    // layer alive for its removal.
    std::exchange(celebration_, nullptr)->removeFromParent();
    demoClass::JOVPromotion_ShowMoreButton();
}

}  // namespace mira
