// A node that shows text, anchored at its centre. setColor() gives the text its colour; it starts white.
#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    /// `font` is a system font's name, or a font file among the assets.
    Label(std::string text, const std::string& font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    /// Lines wrap at the width. A side of 0 fits the text.
    void setDimensions(Size dimensions);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setShadow(Color color, Vec2 offset) { shadowColor_ = color, shadowOffset_ = offset; }
    void setOutline(Color color, float width) { outlineColor_ = color, outlineWidth_ = width; }

    /// Makes the font smaller, never larger, until the label is no wider than this.
    void wrapText(float width);

private:
    void layOut();
    void draw(Canvas& canvas, const Transform& toWorld) const override;

    std::string text_;
    Ref<Font> font_;
    TextStyle style_;
    TextPicture picture_;
    Color shadowColor_ = kTransparent;
    Vec2 shadowOffset_;
    Color outlineColor_ = kTransparent;
    float outlineWidth_ = 0;
};

}  // namespace engine
