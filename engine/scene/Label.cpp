/*
 * Renders text to a picture whenever the text or its style changes, and draws that picture several
 * times for shadow, outline and fill. The setters that affect layout end in layOut(), which also
 * updates the content size that wrapText() measures.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"

namespace engine {

Label::Label(std::string text, const std::string& font, float fontSize)
    : text_(std::move(text)), font_(Font::load(font)) {
    style_.size = fontSize;
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    style_.align = horizontal;
    style_.verticalAlign = vertical;
    layOut();
}

void Label::wrapText(float width) {
    if (contentSize().width <= 0) return;
    // Takes width to grow in step with font size, rounded down to a whole size: 300 wide at size
    // 24, to fit 210, gives 16.8 and so 16.
    const float fitting = std::trunc(width / contentSize().width * style_.size);
    if (fitting < style_.size) setFontSize(fitting);
}

void Label::layOut() {
    if (!font_) return;
    picture_ = font_->render(text_, style_);
    setContentSize(picture_.contentSize);
}

void Label::draw(Canvas& canvas, const Transform& toWorld) const {
    constexpr int kOutlineCopies = 12;
    const auto stamp = [&](Vec2 offset, Color ink) {
        const Rect& box = picture_.box;
        canvas.drawPicture({.texture = picture_.texture}, toWorld,
                           {box.x + offset.x, box.y + offset.y, box.width, box.height},
                           {0, 0, box.width, box.height}, ink.tinted(kWhite.withAlpha(opacity())));
    };
    stamp(shadowOffset_, shadowColor_);
    // The copies stand on a circle 30 degrees apart, under the text itself, so that only their
    // rims show.
    for (int i = 0; i < kOutlineCopies && outlineWidth_ > 0; ++i) {
        const float angle = 2 * kPi * float(i) / kOutlineCopies;
        stamp(Vec2{std::cos(angle), std::sin(angle)} * outlineWidth_, outlineColor_);
    }
    // The node's opacity is the alpha of its colour and stamp() already applies it; without full
    // alpha here it would count twice.
    stamp({}, color().withAlpha(255));
}

}  // namespace engine
