/*
 * Lays the photo behind the frame picture, at order -1, and keeps hold of it and the date label so
 * that both can be changed in place.
 */
#include "menus/PhotoCard.h"

#include "menus/Labels.h"

namespace mira {

PhotoCard::PhotoCard(Ref<Texture> photo, const std::string& date) : Sprite("Album_Top_Frame.png") {
    setPosition({384, 514});
    photo_ = addChild(make<Sprite>(std::move(photo)), -1);
    photo_->setPosition(contentSize().centre() + Vec2{0, 50});
    photo_->setScale(0.65f);
    addLabel(*this, "Mira", 30, {200, 120}, kAlbumInk, 5)->wrapText(240);
    date_ = addLabel(*this, date, 30, {218, 53}, kAlbumInk, 5);
}

}  // namespace mira
