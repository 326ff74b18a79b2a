// The coin and diamond bar at the top of the map and of every level. Its plus buttons open the exchange and
// the mini-games, and its home button asks whether to leave the level. It sees to its own taps; the back key
// is its host's business.
#pragma once

#include "menus/Question.h"
#include "shell/Screen.h"

namespace mira {

class Common_coin_diamond_class : public Creatable<Common_coin_diamond_class> {
public:
    /// A new bar as a child of `host`, under kBarTag, raised by `y`.
    static Ref<Common_coin_diamond_class> addTo(Node* host, int z, float y = 2 * I5_Height);

    void init() override;

    /// Adds to the stored coins. The bar always shows the stored balances.
    void update_coin(int delta);
    /// It answers to taps even while it is hidden.
    Sprite* homeButton() const { return home_; }

    /// The exchange popup or the mini-game hub lies over the host.
    bool hasOverlay() const { return childByTag(kOverlayTag) != nullptr; }
    /// The host should ignore touches: there is an overlay, or the leave-level popup is up.
    bool holdsInput() const { return hasOverlay() || ispopupopen_level; }
    /// The leave-level popup is opening or closing.
    bool isBusy() const { return leavePopup_->isBusy(); }

    /// What a level's back key does once its own popups are closed: closeOverlay(), or else
    /// toggleLeavePopup(). Nothing while the bar is busy.
    void pressBack();
    void closeOverlay();
    void toggleLeavePopup();
    /// What the diamond plus does: the mini-game hub, over a level that is being played and which it leads
    /// back to, or else in place of the map.
    void openMiniGames();

private:
    void CreateSkipPopup();
    void update() override { showBalances(); }
    void showBalances();

    bool onTouchBegan(Vec2 finger) override;
    void answerLeavePopup(Answer answer);
    void openExchange();
    void restHostUnder(Node& overlay);
    void pressHome();

    void Tap_Sound() { TapSound(); }
    void Entry_Sound() {}

    Ref<Sprite> coinPlus_;
    Ref<Sprite> diamondPlus_;
    Ref<Label> coinLabel_;
    Ref<Label> diamondLabel_;
    Ref<Sprite> home_;
    Ref<Question> leavePopup_;
};

}  // namespace mira
