// The popup that offers the plasters for diamonds.
#pragma once

#include "levels/treatment/Board.h"

namespace mira {

class UnlockPopup : public Board {
public:
    UnlockPopup();

    static bool isBought() { return settings().getBool(keys::kBandageUnlocked); }

    void open() { runAction(scaleTo(0.5f, 1)); }
    bool isCloseAt(Vec2 windowPoint) const { return isPressed(*closeButton_, windowPoint); }
    bool isUnlockAt(Vec2 windowPoint) const { return isPressed(*unlockButton_, windowPoint); }

    /// Pays and closes. With too few diamonds nothing is paid, and false says that the popup is still open.
    bool buy();
    /// Gone at once, to make way for the question.
    void vanish();

private:
    Ref<Sprite> closeButton_;
    Ref<Sprite> unlockButton_;
};

}  // namespace mira
