// The popup that offers the plasters for diamonds.
#pragma once

#include "levels/treatment/Board.h"

namespace mira {

class UnlockPopup : public Board {
public:
    UnlockPopup();

    /// What the popup asks for, said as it opens.
    static constexpr const char* kLine = "Unlock plasters.mp3";

    static bool isBought() { return settings().getBool(keys::kBandageUnlocked); }

    /// Its unlock button is wanted, until the popup closes.
    void open();
    bool isCloseAt(Vec2 windowPoint) const { return isPressed(*closeButton_, windowPoint); }
    bool isUnlockAt(Vec2 windowPoint) const { return isPressed(*unlockButton_, windowPoint); }

    /// Pays and closes. With too few diamonds nothing is paid, and false says that the popup is still open.
    bool buy();

private:
    Ref<Sprite> closeButton_;
    Ref<Sprite> unlockButton_;
};

}  // namespace mira
