// The exchange: a panel that drops in over the map or a level and sells coins for diamonds. It removes itself
// when it is done; the back key is its host's business.
#pragma once

#include "menus/Question.h"
#include "shell/PressCue.h"
#include "shell/Screen.h"

namespace mira {

class Coin_popup : public Creatable<Coin_popup> {
public:
    /// All that the popup draws itself, to be decoded ahead.
    static std::vector<std::string> pictures();

    void init() override;

private:
    void createOffers();
    void dropIn();
    void CreateSkipPopup();
    void onEnter() override;
    /// The cheapest offer that the diamonds pay for, or else the way out.
    Node& nextButton() const;

    bool onTouchBegan(Vec2 finger) override;
    void tapOffers(Vec2 point);
    /// Books the offer, or asks whether to go and win the diamonds.
    void checkValue(size_t offer);
    void answerQuestion(Answer answer);
    void dismiss();

    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    void Entry_Sound() {}

    Ref<Layer> offers_;
    Ref<Sprite> close_;
    std::vector<Ref<Sprite>> offerButtons_;
    Ref<Question> notEnough_;
    PressCue pressCue_{*this};
};

}  // namespace mira
