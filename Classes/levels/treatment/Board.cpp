#include "levels/treatment/Board.h"

namespace mira {

Board::Board(const std::string& panel) {
    setScale(0);
    addVeil(this);
    panel_ = createSprite(this, panel, kWindowCentre);
}

void Board::close(float stepSeconds) {
    stopAllActions();
    runAction(sequence(scaleTo(stepSeconds, 0.8f), scaleTo(stepSeconds, 0)));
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

bool Board::isPressed(const Node& button, Vec2 windowPoint) const {
    return isSettled() && button.isVisible() && button.worldBox().contains(windowPoint);
}

}  // namespace mira
