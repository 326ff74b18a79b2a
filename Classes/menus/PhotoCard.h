// A photo in its frame, with Mira's name and the date under it.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

constexpr Color kAlbumInk{112, 75, 190};

class PhotoCard : public Sprite {
public:
    /// In the middle of the window.
    PhotoCard(Ref<Texture> photo, const std::string& date);

    void setPhoto(Ref<Texture> photo) { photo_->setTexture(std::move(photo)); }
    void setDate(const std::string& date) { date_->setText(date); }

private:
    Ref<Sprite> photo_;
    Ref<Label> date_;
};

}  // namespace mira
