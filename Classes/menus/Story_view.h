// The story card that opens each level: a picture, a text and a voice tell what has happened to Mira.
#pragma once

#include "shell/PressCue.h"
#include "shell/Screen.h"

namespace mira {

/// Tells the story of `which_level`.
class Story_view : public Creatable<Story_view> {
public:
    void init() override;

private:
    void Start_Vocal() override;
    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override { Redirect(); }
    /// On into the level.
    void Redirect();
    /// A card that waits for the player asks to go on once its story has been told.
    void cueSkip() { pressCue_.offer(*skip_); }

    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    void Entry_Sound() {}

    int level_ = 1;
    Ref<Sprite> skip_;
    PressCue pressCue_{*this};
};

}  // namespace mira
