#include "levels/treatment/NoticeBoard.h"

namespace mira {
namespace {

constexpr Vec2 kTickPoints[6] = {{324, 643}, {573, 645}, {321, 467}, {572, 466}, {321, 289}, {569, 293}};
/// A panel for each number of rows of cards, one to three.
constexpr const char* kPanels[std::size(kTickPoints) / 2] = {
    "common_Notice_popup_one_row.png", "common_Notice_popup_two_rows.png", "common_Notice_popup.png"};
/// Puts the ring that is drawn on a card under its tick.
constexpr Vec2 kCardFromTick{-64, 37};
/// A tool may be drawn at most this wide, or it would reach over the ring of its card. Long tools that fill a
/// reward card are drawn smaller here.
constexpr float kWidestTool = 160;

}  // namespace

NoticeBoard::NoticeBoard(const std::string& closeButton, Vec2 closeButtonAt)
    : Board(kPanels, closeButton, closeButtonAt), page_(addChild(make<Node>())) {}

void NoticeBoard::list(std::span<const ToolPicture> tools) {
    page_->removeAllChildren();
    ticks_.clear();
    const size_t cards = std::min(tools.size(), mostCards());
    fitToCards(cards, *page_);
    for (size_t i = 0; i < cards; ++i) {
        const Vec2 shift = centringOf(i, cards, kTickPoints[1].x - kTickPoints[0].x);
        createSprite(page_, "common_Notice_card.png", kTickPoints[i] + kCardFromTick + shift);
        ToolPicture picture = tools[i];
        picture.at += shift;
        const Ref<Sprite> tool = addPicture(page_, picture);
        if (const float width = tool->boundingBox().width; width > kWidestTool) {
            tool->setScale(tool->scaleX() * kWidestTool / width, tool->scaleY() * kWidestTool / width);
        }
        ticks_.push_back(addPicture(page_, {"common_right.png", kTickPoints[i] + shift, 0.9f}));
        ticks_.back()->setVisible(false);
    }
}

void NoticeBoard::open() {
    runAction(bounce());
    offerClose();
}

void NoticeBoard::openAtOnce() {
    setScale(1);
    runAction(tagged(kPulseTag, bounce()));
    offerClose();
}

void NoticeBoard::tick(int card) {
    if (card >= 0 && card < std::ssize(ticks_)) ticks_[card]->setVisible(true);
}

}  // namespace mira
