// The photo album: it takes the photo at the end of the dress-up level, and lies over the map to show them
// all.
#pragma once

#include "menus/PhotoCard.h"
#include "shell/Screen.h"

namespace mira {

class AlbumView : public Creatable<AlbumView> {
public:
    /// Saves the running scene, as it looks now, as the next photo, which then flies away. Input is off until
    /// 1.4 s from now. A photo that can't be saved is neither recorded nor shown.
    static void CapturePhoto();
    /// Enters the next photo under today's date, with one flush, and gives its file's name. The camera
    /// enters its photo only once the file is written, and so doesn't use it.
    static std::string getImageName();
    /// Today, as day/month/year.
    static std::string getDate();
    static int getNumberOfPhotos();

    void init() override;

private:
    void createCard();
    bool onTouchBegan(Vec2 finger) override;
    void leafTo(int photo, Sprite& button);
    void changePhoto();
    void showCounter();

    void EnableKeyBack() { setBackKeyEnabled(true); }
    void DisableKeyBack() { setBackKeyEnabled(false); }
    void Tap_Sound() { TapSound(); }

    Ref<Sprite> close_;
    Ref<Sprite> next_;
    Ref<Sprite> previous_;
    Ref<Label> counter_;
    /// Null when no photo can be read.
    Ref<PhotoCard> card_;
    int count_ = 0;
    int current_ = 1;
};

}  // namespace mira
