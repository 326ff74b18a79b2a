/*
 * A panel over a veil, opened and closed by scaling the whole node. The touch tests ask
 * isSettled() first, so an unsettled board takes no presses. A board built with several panels can
 * swap its picture to suit the number of cards and shift its contents to match.
 */
#include "levels/treatment/Board.h"

#include <algorithm>

namespace mira {

Board::Board(const std::string& panel) {
    setScale(0);
    addVeil(this);
    panel_ = createSprite(this, panel, kWindowCentre);
}

Board::Board(std::span<const char* const> panels, const std::string& closeButton, Vec2 closeButtonAt)
    : Board(panels.back()) {
    // Only a view of the list is kept, so the caller's array must outlive the board. It must not
    // be empty either, as its last entry is the first picture shown.
    panels_ = panels;
    decodeAhead(this, {panels.begin(), panels.end() - 1}, Showing::Maybe);
    closeButton_ = addCloseButton(closeButton, closeButtonAt);
    closeButtonAt_ = closeButtonAt;
}

void Board::close(float stepSeconds) {
    pressCue_.withdraw();
    stopAllActions();
    runAction(sequence(scaleTo(stepSeconds, 0.8f), scaleTo(stepSeconds, 0)));
}

void Board::shut() {
    pressCue_.withdraw();
    stopAllActions();
    setScale(0);
}

bool Board::isBesidePanel(Vec2 windowPoint) const {
    return isSettled() && !panel_->worldBox().contains(windowPoint);
}

ActionRef Board::bounce() {
    return sequence(scaleTo(kStepSeconds, 1),
                    repeat(sequence(scaleTo(kStepSeconds, 1.1f), scaleTo(kStepSeconds, 1)), 2));
}

Ref<Sprite> Board::addPicture(Node* parent, const ToolPicture& picture) {
    Ref<Sprite> sprite = createSprite(parent, picture.file, picture.at);
    sprite->setScale(picture.scale, picture.scale * picture.squash);
    sprite->setRotation(picture.rotation);
    return sprite;
}

Ref<Sprite> Board::addCloseButton(const std::string& file, Vec2 position) {
    Ref<Sprite> button = createSprite(this, file, position);
    button->setScaleY(BtnScaleY);
    return button;
}

Vec2 Board::fitToCards(size_t cards, Node& page) {
    const size_t most = panels_.size();
    // Two cards share a row, rounded up: 3 cards give 2 rows. No cards still give one row, and too
    // many give the last panel.
    const size_t rows = std::clamp<size_t>((cards + 1) / 2, 1, most);
    panel_->setImage(panels_[rows - 1]);
    // Each missing row takes half its height off the top and half off the bottom.
    const Vec2 shortening{0, kRowPitch * float(most - rows) / 2};
    page.setPosition(-shortening);
    closeButton_->setPosition(closeButtonAt_ - shortening);
    return shortening;
}

Vec2 Board::centringOf(size_t i, size_t count, float pairGap) {
    // With 5 cards, index 4 is alone in its row and moves by half the gap; with 4 cards none does.
    const bool isAlone = i % 2 == 0 && i + 1 == count;
    return isAlone ? Vec2{pairGap / 2, 0} : Vec2{};
}

bool Board::isPressed(const Node& button, Vec2 windowPoint) const {
    return isSettled() && button.isVisible() && button.worldBox().contains(windowPoint);
}

}  // namespace mira
