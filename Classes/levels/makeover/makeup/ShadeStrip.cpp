/*
 * Shows a product's shades a page at a time on eight thumbnails that are reused for every product.
 * Loading a product sets the pictures and the page count, and a page turn then changes only which
 * thumbnails are visible.
 */
#include "levels/makeover/makeup/ShadeStrip.h"

namespace mira {
namespace {

constexpr Vec2 kPlaces[] = {{719, 823}, {721, 695}, {722, 570}, {722, 448}};
constexpr int kShadesToAPage = std::size(kPlaces);
constexpr int kBackdropZ = -1;

}  // namespace

ShadeStrip::ShadeStrip()
    : pager_(createSprite(this, "Pannel_6.png", 723, 930), createSprite(this, "Pannel_5.png", 723, 343)) {
    createSprite(this, "Pannel_2.png", 720, 634, kBackdropZ);
    for (int shade = 0; shade < kMostShades; ++shade) {
        thumbnails_[shade] = addChild(make<Sprite>());
        // Shade 5 takes place 5 % 4 = 1, the second from the top, on page 5 / 4 = 1.
        thumbnails_[shade]->setPosition(kPlaces[shade % kShadesToAPage]);
    }
    sharpener_ = createSprite(this, "MV_Sharpener.png", kPlaces[kShadesToAPage - 1]);
    Create_thumb_items(Product::Lenses);
}

void ShadeStrip::Create_thumb_items(Product product) {
    const ProductInfo& info = infoOf(product);
    shadeCount_ = info.thumbnailCount;
    for (int shade = 0; shade < shadeCount_; ++shade) {
        thumbnails_[shade]->setImage(getFormatedString(info.thumbnail, shade));
    }
    // The marker hangs on a thumbnail that may now show another product's shade.
    marker_->removeFromParent();
    // Rounds up: 8 shades make 2 pages and 3 make 1. The lipsticks' 0 make none, which dims both
    // arrows.
    pager_.reset((shadeCount_ + kShadesToAPage - 1) / kShadesToAPage);
    side_next_prev();
}

void ShadeStrip::side_next_prev() {
    Hide_all_sideTool();
    for (int shade = 0; shade < shadeCount_; ++shade) {
        if (shade / kShadesToAPage == pager_.page()) thumbnails_[shade]->setVisible(true);
    }
    // The liner's 3 shades leave the fourth place free, as 3 % 4 = 3. Counts of 8 and 0 keep the
    // sharpener hidden.
    sharpener_->setVisible(shadeCount_ % kShadesToAPage == kShadesToAPage - 1);
}

void ShadeStrip::Hide_all_sideTool() {
    for (Sprite* thumbnail : thumbnails_) thumbnail->setVisible(false);
}

bool ShadeStrip::turnPageAt(Vec2 point) {
    Sprite* arrow = pager_.arrowAt(point);
    // arrowAt() looks only at opacity and position, so a hidden strip has to be ruled out here.
    if (!isVisible() || !arrow) return false;
    pager_.turn(*arrow);
    side_next_prev();
    return true;
}

std::optional<int> ShadeStrip::shadeAt(Vec2 point) const {
    for (int shade = 0; shade < shadeCount_; ++shade) {
        if (thumbnails_[shade]->isShown() && thumbnails_[shade]->boundingBox().contains(point)) return shade;
    }
    return std::nullopt;
}

std::vector<Sprite*> ShadeStrip::shownShades() const {
    std::vector<Sprite*> shown;
    for (int shade = 0; shade < shadeCount_; ++shade) {
        if (thumbnails_[shade]->isShown()) shown.push_back(thumbnails_[shade]);
    }
    return shown;
}

void ShadeStrip::mark(int shade) {
    // The marker must leave its old thumbnail before it joins another. As a child it is hidden and
    // shown along with its shade.
    marker_->removeFromParent();
    thumbnails_[shade]->addChild(marker_)->setPosition(thumbnails_[shade]->contentSize().centre());
}

}  // namespace mira
