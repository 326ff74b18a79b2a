#include "menus/Coin_popup.h"

#include "menus/Common_coin_diamond_class.h"
#include "menus/Labels.h"
#include "menus/Travel.h"
#include "shell/Routes.h"

namespace mira {
namespace {

struct Offer {
    int coins;
    int diamonds;
    const char* button;
    Vec2 buttonAt;
    const char* decoration;
    Vec2 decorationAt;
    Vec2 labelAt;
};

constexpr Offer kOffers[] = {
    {100, 20, "get_More_Coins_03.png", {232, 635}, "get_More_Coins_08.png", {227, 751}, {250, 693}},
    {600, 100, "get_More_Coins_04.png", {542, 635}, "get_More_Coins_07.png", {541, 751}, {570, 693}},
    {1500, 200, "get_More_Coins_05.png", {232, 314}, "get_More_Coins_08.png", {227, 427}, {250, 370}},
};

constexpr const char* kVeil = "PopUp_Bg.png";
constexpr const char* kPanel = "get_More_Coins_popup.png";
constexpr const char* kHeading = "get_More_Coins_images.png";
constexpr const char* kClose = "get_More_Coins_close.png";

}  // namespace

std::vector<std::string> Coin_popup::pictures() {
    std::vector<std::string> pictures = {kVeil, kPanel, kHeading, kClose};
    for (const Offer& offer : kOffers) pictures.insert(pictures.end(), {offer.button, offer.decoration});
    return pictures;
}

void Coin_popup::init() {
    demoClass::JOVPromotion_ShowHomeScreenPopup(false);
    demoClass::JOVPromotion_HideMoreButton();
    // The popup has a bar of its own, out of sight: its screen name is how the analytics count an exchange.
    Common_coin_diamond_class::addTo(this, 100)->setPosition(kParked);
    createBackground(this, kVeil);
    createOffers();
    dropIn();
    CreateSkipPopup();
    openForPlay();
    setSwallowsTouches(true);
}

void Coin_popup::createOffers() {
    offers_ = addChild(make<Layer>(), 1);
    createBackground(offers_, kPanel);
    createSprite(offers_, kHeading, {387, 942});
    close_ = createSprite(offers_, kClose, {704, 954});
    for (const Offer& offer : kOffers) {
        offerButtons_.push_back(createSprite(offers_, offer.button, offer.buttonAt));
        createSprite(offers_, offer.decoration, offer.decorationAt);
        addLabel(*offers_, std::to_string(offer.coins), 30, offer.labelAt);
    }
}

void Coin_popup::dropIn() {
    constexpr Vec2 kRest{0, -60};
    offers_->setPosition({0, 1500});
    offers_->runAction(sequence(moveTo(1, kRest), jumpTo(1, kRest, 100, 1), jumpTo(1, kRest, 50, 1),
                                jumpTo(1, kRest, 25, 1)));
    offers_->runAction(sequence(wait(0.5f), SoundAction::create("pop up Window open.mp3", 1)));
}

void Coin_popup::CreateSkipPopup() {
    notEnough_ = addChild(moreDiamondsQuestion(), 50);
    // Yes leads to where diamonds are won, and back: nothing is lost by it.
    notEnough_->cueOnOpen(Answer::Yes);
}

void Coin_popup::onEnter() {
    Creatable::onEnter();
    // The popup holds back the cue of the level or the map under it.
    pressCue_.offer(nextButton());
}

Node& Coin_popup::nextButton() const {
    for (size_t offer = 0; offer < std::size(kOffers); ++offer) {
        if (kOffers[offer].diamonds <= wallet::diamonds()) return *offerButtons_[offer];
    }
    return *close_;
}

bool Coin_popup::onTouchBegan(Vec2 finger) {
    const bool isLeaving = hasActions();
    if (isLeaving || notEnough_->isBusy()) return true;

    if (notEnough_->isOpen()) {
        answerQuestion(notEnough_->answerAt(toWorld(finger)));
    } else {
        tapOffers(offers_->toLocal(toWorld(finger)));
    }
    return true;
}

void Coin_popup::tapOffers(Vec2 point) {
    if (close_->boundingBox().contains(point)) {
        TapSound();
        if (isLevelScreen) demoClass::JOVPromotion_ShowMoreButton();
        return dismiss();
    }
    for (size_t offer = 0; offer < offerButtons_.size(); ++offer) {
        if (!offerButtons_[offer]->boundingBox().contains(point)) continue;
        TapSound();
        return checkValue(offer);
    }
}

void Coin_popup::checkValue(size_t offer) {
    if (wallet::exchange(kOffers[offer].diamonds, kOffers[offer].coins)) {
        logDebug("coinnnn %d", wallet::coins());
        return dismiss();
    }
    offers_->setScale(0);
    notEnough_->open(0.2f);
}

void Coin_popup::answerQuestion(Answer answer) {
    if (answer == Answer::None) return;
    Tap_Sound();
    if (answer == Answer::No) return dismiss();

    notEnough_->close(0);
    // Over a level, the hub opens as the bar's diamond button opens it, and leads back to the level: a child
    // who goes to win diamonds loses nothing of what she has done there.
    if (auto* bar = dynamic_cast<Common_coin_diamond_class*>(parent()); bar && which_level != 0) {
        const Ref<Common_coin_diamond_class> host(bar);
        removeFromParent();
        return host->openMiniGames();
    }
    which_level = 0;
    travelTo(routes::hubScene());
}

void Coin_popup::dismiss() { runAction(removeSelf()); }

}  // namespace mira
