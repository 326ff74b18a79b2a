/*
 * Builds the makeup table once and then shows one product's items at a time. The pager's page is
 * the present product, so a step turns the page first and then resets every item to suit it. Items
 * that aren't on offer stay in the scene at scale 0. The items are children of the level and the
 * arrows are children of the table, so one tapped point fits both only while the table itself is
 * neither moved nor scaled.
 */
#include "levels/makeover/makeup/DressingTable.h"

#include <algorithm>

namespace mira {
namespace {

constexpr int kApplicator = 3;
constexpr int kBlushBrush = 6;
constexpr Vec2 kLipstickSpacing{91, 0};
constexpr float kArrowsY = 254 - kTableDrop;
constexpr int kTableTopZ = -1;
constexpr float kGrowSeconds = 0.1f;

}  // namespace

DressingTable::DressingTable(Node& level, int productsZ)
    : pager_(createSprite(this, "Pannel_4.png", 25, kArrowsY),
             createSprite(this, "Pannel_3.png", 747, kArrowsY)) {
    createSprite(this, "Pannel_1.png", 385, 96 - kTableDrop, kTableTopZ);
    furnishings_ = {createSprite(this, "MV_Studio_1.png", 112, 126 - kTableDrop),
                    createSprite(this, "MV_Studio_2.png", 656, 126 - kTableDrop)};
    pager_.reset(kProductCount);
    Create_pannel_item(level, productsZ);
    Stop_Main_tool_effect();
}

void DressingTable::Create_pannel_item(Node& level, int z) {
    // The returned reference holds only until the next add(), since push_back may move the items.
    // The cap is therefore hung on each lipstick at once.
    const auto add = [&](Product product, int number, Vec2 home) -> Item& {
        const std::string picture = getFormatedString("MV_Bottom_Pan_%d.png", number);
        items_.push_back({product, number, home, createSprite(&level, picture, home, z), nullptr});
        return items_.back();
    };
    using enum Product;
    for (const Product product : {Lenses, Liner, Shadow, Lashes, Blush}) {
        add(product, infoOf(product).button, infoOf(product).buttonAt);
    }
    // Lipstick 9 is the third, so it stands at x = 71 + 91 * 2 = 253. The first must be added
    // first, because buttonOf() and toolOf() take the earliest match.
    for (int number = kFirstLipstick; number < kButtonCount; ++number) {
        Item& item = add(Lipstick, number,
                         infoOf(Lipstick).buttonAt + kLipstickSpacing * float(number - kFirstLipstick));
        item.cap = createSprite(item.sprite, "lips_shadow.png", item.sprite->contentSize().centre());
    }
    add(Shadow, kApplicator, {400, 115 - kTableDrop});
    add(Blush, kBlushBrush, {494, 150 - kTableDrop});
}

bool DressingTable::stepAt(Vec2 point) {
    Sprite* arrow = pager_.arrowAt(point);
    // An arrow that is still moving from the last tap doesn't answer, so quick taps can't skip a
    // product.
    if (!arrow || arrow->hasActions()) return false;
    pager_.turn(*arrow);
    audio().playEffect("Tool Entry & Exit 1.mp3");
    Next_previous();
    return true;
}

void DressingTable::Next_previous() {
    Stop_Main_tool_effect();
    for (const Item& item : items_) {
        if (item.product != product()) continue;
        // Replaces the full scale that Stop_Main_tool_effect() has just set, so that the items
        // grow from nothing.
        item.sprite->setScale(0);
        item.sprite->runAction(scaleTo(kGrowSeconds, 1));
    }
}

const DressingTable::Item* DressingTable::itemAt(Vec2 point) const {
    // The arrows reach over the tops of the outer lipsticks. One that is dimmed lets the lipstick be taken.
    if (pager_.arrowAt(point)) return nullptr;
    // The pointer stays good after the call, because items_ is filled in the constructor and
    // doesn't grow again.
    const auto found = std::ranges::find_if(items_, [&](const Item& item) {
        return item.product == product() && item.sprite->boundingBox().contains(point);
    });
    return found == items_.end() ? nullptr : &*found;
}

void DressingTable::tintBrush(int shade) {
    const Item& brush = *std::ranges::find(items_, kBlushBrush, &Item::number);
    brush.sprite->setImage(getFormatedString("Mv_Blushes_brush_%d.png", shade));
}

Sprite& DressingTable::buttonOf(Product product) const {
    return *std::ranges::find_if(items_, [&](const Item& item) {
                return item.product == product && item.isButton();
            })->sprite;
}

// Lenses and lashes have no tool among the items, so this must not be called for them.
Sprite& DressingTable::toolOf(Product product) const {
    return *std::ranges::find_if(items_, [&](const Item& item) {
                return item.product == product && item.isTool();
            })->sprite;
}

void DressingTable::Stop_Main_tool_effect() {
    // The lipsticks fill the table from end to end.
    for (Sprite* furnishing : furnishings_) furnishing->setVisible(product() != Product::Lipstick);
    for (const Item& item : items_) {
        // The actions end first, or one still running would go on changing the place and scale set
        // below.
        item.sprite->stopAllActions();
        item.sprite->setPosition(item.home);
        item.sprite->setScale(item.product == product() ? 1 : 0);
    }
}

}  // namespace mira
