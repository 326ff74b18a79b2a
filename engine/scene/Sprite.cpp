/*
 * Turns a rectangle of a texture into one drawPicture() call. Choosing a picture ends in
 * setFrame(), which also sets the content size that drawing relies on.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"

namespace engine {

SpriteFrame SpriteFrame::whole(Ref<Texture> texture) {
    // The size has to be read before the texture is moved away; a null texture gives an empty
    // region.
    const Size size = texture ? texture->size() : Size{};
    return {std::move(texture), {0, 0, size.width, size.height}};
}

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }
Sprite::Sprite(const std::string& image) : Sprite() { setImage(image); }
Sprite::Sprite(const std::string& image, Rect region) : Sprite() { setFrame({Texture::load(image), region}); }
Sprite::Sprite(Ref<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

void Sprite::setFrame(SpriteFrame frame) {
    material_.texture = std::move(frame.texture);
    region_ = frame.region;
    isRotated_ = frame.isRotated;
    setContentSize(region_.size());
}

const std::string& Sprite::image() const {
    static const std::string none;
    return texture() ? texture()->name() : none;
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) const { drawShare(canvas, toWorld, 1); }

void Sprite::drawShare(Canvas& canvas, const Transform& toWorld, float share) const {
    const Size size = contentSize();
    // Mirrors within the content box: at width 100, x 30 lands on 70. A partial share of a sprite
    // flipped in x therefore starts at the right edge.
    const Transform flip = Transform::of({flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}, {},
                                         {flippedX_ ? -1.0f : 1.0f, flippedY_ ? -1.0f : 1.0f});
    if (isRotated_) {
        // The stored picture has width and height swapped: one of 60 by 40 takes up 40 by 60 in
        // the texture, and half of it is 40 by 30. Turning it back by 90 degrees swings it to the
        // left of the origin, so it is shifted right by the drawn width.
        const Transform turnBack = Transform::of({size.width * share, 0}, {-90, -90}, {1, 1});
        return canvas.drawPicture(material_, toWorld * flip * turnBack,
                                  {0, 0, size.height, size.width * share},
                                  {region_.x, region_.y, region_.height, region_.width * share}, color());
    }
    canvas.drawPicture(material_, toWorld * flip, {0, 0, size.width * share, size.height},
                       {region_.x, region_.y, region_.width * share, region_.height}, color());
}

}  // namespace engine
