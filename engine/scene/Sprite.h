// A node that shows a picture, anchored at its centre.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of a texture, in pixels counted from its top left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect region;
    /// The texture holds the picture turned a quarter clockwise, so there its width and height are swapped.
    bool isRotated = false;

    static SpriteFrame whole(Ref<Texture> texture);
    /// The whole picture of that name.
    static SpriteFrame named(const std::string& image) { return whole(Texture::load(image)); }
};

class Sprite : public Node {
public:
    /// Shows nothing and has no size, as does a sprite whose picture is missing.
    Sprite();
    explicit Sprite(const std::string& image);
    Sprite(const std::string& image, Rect region);
    explicit Sprite(Ref<Texture> texture);

    // A new picture brings its own content size.
    void setImage(const std::string& image) { setFrame(SpriteFrame::named(image)); }
    void setTexture(Ref<Texture> texture) { setFrame(SpriteFrame::whole(std::move(texture))); }
    void setFrame(SpriteFrame frame);
    Texture* texture() const { return material_.texture; }
    /// The picture's file name; empty for a texture made from pixels.
    const std::string& image() const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { material_.blend = blend; }
    void setShading(Ref<Shading> shading) { material_.shading = std::move(shading); }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;
    /// Draws only this share of the picture's width, from the left.
    void drawShare(Canvas& canvas, const Transform& toWorld, float share) const;

private:
    Material material_;
    Rect region_;
    bool isRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A parent for many sprites of one picture, which then cost one draw call between them.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const std::string& image) : texture_(Texture::load(image)) {}

    Ref<Sprite> addSprite() { return addChild(make<Sprite>(texture_)); }
    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
