#include "levels/treatment/NoticeBoard.h"

namespace mira {
namespace {

constexpr Vec2 kTickPoints[] = {{324, 643}, {573, 645}, {321, 467}, {572, 466}, {321, 289}, {569, 293}};
/// Puts the ring that is drawn on a card under its tick.
constexpr Vec2 kCardFromTick{-64, 37};
/// A tool may be drawn at most this wide, or it would reach over the ring of its card. Long tools that fill a
/// reward card are drawn smaller here.
constexpr float kWidestTool = 160;

}  // namespace

NoticeBoard::NoticeBoard(const std::string& closeButton, Vec2 closeButtonAt)
    : Board("common_Notice_popup.png"),
      closeButton_(addCloseButton(closeButton, closeButtonAt)),
      page_(addChild(make<Node>())) {}

void NoticeBoard::list(std::span<const ToolPicture> tools) {
    page_->removeAllChildren();
    ticks_.clear();
    for (size_t i = 0; i < std::min(tools.size(), std::size(kTickPoints)); ++i) {
        createSprite(page_, "common_Notice_card.png", kTickPoints[i] + kCardFromTick);
        const Ref<Sprite> tool = addPicture(page_, tools[i]);
        if (const float width = tool->boundingBox().width; width > kWidestTool) {
            tool->setScale(tool->scaleX() * kWidestTool / width, tool->scaleY() * kWidestTool / width);
        }
        ticks_.push_back(addPicture(page_, {"common_right.png", kTickPoints[i], 0.9f}));
        ticks_.back()->setVisible(false);
    }
}

void NoticeBoard::openAtOnce() {
    setScale(1);
    runAction(tagged(kPulseTag, bounce()));
}

void NoticeBoard::tick(int card) {
    if (card >= 0 && card < std::ssize(ticks_)) ticks_[card]->setVisible(true);
}

}  // namespace mira
