/*
 * Builds the tabs, the panel and the thumbs, and answers which of them lies under a finger.
 * Current_Category and Page_Index decide what shows: isOnShownPage() tests a thumb against both,
 * and drawing and tapping both go through it. Thumbs stay in thumbs_ once made and are hidden by
 * scaling their holder to 0, so a change of tab or page only rescales them. The outfit is not kept
 * here; callers pass it in to itemsToTry() and EffectAction().
 */
#include "levels/makeover/dressup/Wardrobe.h"

#include <utility>

namespace mira {
namespace {

constexpr int kItemsPerPage = 4;
constexpr float kSlideInSeconds = 1;
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kLit = 255;

constexpr Vec2 kPanelAt{689, 571};
// Clear of the thumbs nearest to them, which are tested after them.
constexpr Vec2 kUpArrowAt{683, 927};
constexpr Vec2 kDownArrowAt{689, 208};
constexpr Vec2 kOffStage{2000, 0};

constexpr ByCategory<Vec2> Tab_Pos{{{79, 146}, {231, 133}, {367, 100}, {532, 72}, {684, 104}}};
// The constructor sets the tabs this far below Tab_Pos, and no method here raises them; tab()
// hands them out to be moved.
constexpr Vec2 kTabDrop{0, 3 * I5_Height};

using Places = std::array<Vec2, kItemsPerCategory>;

// Each table of places is indexed by item number less one. The first four entries are page 0 and
// the last four page 1, so the two halves cover the same stretch of the panel.
constexpr Places Hanger_Pos{
    {{686, 756}, {686, 603}, {686, 452}, {686, 303}, {686, 756}, {686, 603}, {686, 452}, {686, 303}}};
constexpr Places Top_Pos{
    {{683, 811}, {689, 664}, {685, 490}, {688, 320}, {684, 800}, {684, 664}, {694, 508}, {681, 335}}};
constexpr Places Bottom_Pos{
    {{687, 817}, {688, 655}, {693, 490}, {687, 330}, {687, 812}, {685, 649}, {686, 490}, {690, 330}}};
constexpr Places Shoes_Pos{
    {{686, 810}, {686, 670}, {686, 507}, {686, 341}, {686, 825}, {686, 668}, {686, 510}, {686, 341}}};
constexpr Places Hair_Pos{
    {{687, 808}, {687, 652}, {687, 490}, {687, 318}, {687, 808}, {687, 652}, {687, 490}, {687, 320}}};

struct Shelf {
    const char* thumb;
    Places places;
};

constexpr ByCategory<Shelf> kShelves{{
    {"DV_Thumb_Dress0%d.png", Hanger_Pos},
    {"DV_Thumb_Top0%d.png", Top_Pos},
    {"DV_Thumb_Bottom0%d.png", Bottom_Pos},
    {"DV_Thumb_Shoes0%d.png", Shoes_Pos},
    {"DV_Thumb_HAIR_0%d.png", Hair_Pos},
}};

/// How a dress hangs: the middle of its top edge, from the centre of its hanger.
struct Hang {
    Vec2 offset;
    Vec2 scale{1, 1};
};

// In the order of the dress numbers, starting from dress 1. A row without a scale keeps the
// picture's full size.
constexpr Hang kHangs[kItemsPerCategory] = {
    {{0, 105}, {0.9f, 0.7f}},
    {{0, 110}},
    {{3, 105}, {0.9f, 0.7f}},
    {{3, 105}, {1, 0.8f}},
    {{3, 105}},
    {{0, 105}, {0.9f, 0.7f}},
    {{3, 105}, {0.9f, 0.8f}},
    {{3, 105}, {0.9f, 0.7f}},
};

std::string tabPicture(Category category, bool isOpen) {
    // The category's integer value is part of the file name, so reordering the enum would change
    // which picture each tab gets.
    return getFormatedString(isOpen ? "DV_MainTh_S%d.png" : "DV_MainTh%d.png", int(category));
}

/// Dresses hang on rails, and everything else lies on shelves.
const char* panelPicture(Category category) {
    return category == Category::Dress ? "DV_Blankpanel.png" : "DV_panel.png";
}

}  // namespace

Wardrobe::Wardrobe() {
    createSprite(this, "DV_mainpanel.png", {390, 10 - 2 * I5_Height});
    Blank_Panel = createSprite(this, panelPicture(Current_Category), kPanelAt);
    Up_Arrow = createSprite(this, "DV_Up.png", kUpArrowAt);
    Down_Arrow = createSprite(this, "DV_Down.png", kDownArrowAt);
    for (const Category category : kCategories) {
        Tab_Sprite[category] = createSprite(this, tabPicture(category, category == Current_Category),
                                            Tab_Pos[category] - kTabDrop);
    }
    // The thumbs have to exist before ThumbsPanel() runs, since it sets the scale of what is in
    // thumbs_ at that moment.
    stock(Current_Category);
    lightArrow();
    ThumbsPanel();
}

void Wardrobe::stock(Category category) {
    // exchange() sets the flag and returns its old value, so a tab opened a second time adds no
    // duplicate thumbs.
    if (std::exchange(isStocked_[category], true)) return;
    for (int number = 1; number <= kItemsPerCategory; ++number) {
        thumbs_.push_back(createThumb({category, number}));
    }
}

Wardrobe::Thumb Wardrobe::createThumb(Item item) {
    const Shelf& shelf = kShelves[item.category];
    const std::string file = getFormatedString(shelf.thumb, item.number);
    const Vec2 place = shelf.places[item.number - 1];
    if (item.category != Category::Dress) {
        const Ref<Sprite> picture = createSprite(this, file, place);
        return {item, picture, picture};
    }
    const Hang& hang = kHangs[item.number - 1];
    const Ref<Sprite> hanger = createSprite(this, "DV_cloth_hanger.png", place);
    // The dress is a child of its hanger, so scaling the hanger to 0 hides both. Its position is
    // in the hanger's own space, hence the start from the hanger's centre.
    const Ref<Sprite> dress = createSprite(hanger, file, hanger->contentSize().centre() + hang.offset);
    // With the anchor at the middle of the top edge, the dress is scaled and swung from the point
    // where it hangs.
    dress->setAnchor({0.5f, 1});
    dress->setScale(hang.scale.x, hang.scale.y);
    return {item, dress, hanger};
}

std::optional<Item> Wardrobe::itemAt(Vec2 finger) const {
    for (const Thumb& thumb : thumbs_) {
        // Hidden thumbs are still in the list and share places with the shown ones, so they are
        // passed over before their pictures are tested.
        if (!isOnShownPage(thumb.item)) continue;
        // In the picture's own space, so that a wobbling thumb takes no taps from its neighbours.
        const Rect picture =
            Rect::around(thumb.picture->contentSize().centre(), thumb.picture->contentSize());
        if (picture.contains(thumb.picture->toLocal(toWorld(finger)))) return thumb.item;
    }
    return std::nullopt;
}

std::vector<Sprite*> Wardrobe::itemsToTry(const Outfit& outfit) const {
    std::vector<Sprite*> items;
    for (const Thumb& thumb : thumbs_) {
        // The holder is returned rather than the picture, so for a dress the caller gets the
        // hanger with the dress on it.
        if (isOnShownPage(thumb.item) && !outfit.includes(thumb.item)) items.push_back(thumb.holder);
    }
    return items;
}

std::optional<Category> Wardrobe::closedTabAt(Vec2 finger) const {
    for (const Category category : kCategories) {
        // The open tab is left out, so a tap on it does not slide the panel in again. The box is
        // that of the tab's present position, so it follows a tab that has been moved.
        if (category != Current_Category && Tab_Sprite[category]->boundingBox().contains(finger))
            return category;
    }
    return std::nullopt;
}

// The order matters. The old tab's picture is reset while Current_Category still names it, and the
// new thumbs are stocked before ThumbsPanel() hides them. The page is back at 0 before the arrows
// are lit, and the thumbs wait for as long as the panel slides.
void Wardrobe::openTab(Category category) {
    Tab_Sprite[Current_Category]->setImage(tabPicture(Current_Category, false));
    Tab_Sprite[category]->setImage(tabPicture(category, true));
    Blank_Panel->setImage(panelPicture(category));
    stock(category);
    Current_Category = category;
    Page_Index = 0;
    lightArrow();
    panelExit();
    panelEntry();
    ThumbsPanel(kSlideInSeconds);
}

void Wardrobe::turnPage() {
    // This has to come before the page changes, because litArrow() depends on Page_Index and would
    // then return the other arrow.
    litArrow().runAction(sequence(scaleTo(0.1f, 0.7f), scaleTo(0.1f, 0.9f)));
    Page_Index = 1 - Page_Index;
    lightArrow();
    ThumbsPanel();
}

void Wardrobe::EffectAction(const Outfit& outfit) {
    for (const auto& [item, picture, holder] : thumbs_) {
        if (!outfit.includes(item)) {
            // Stopping the wobble leaves the picture at whatever angle it had reached, so the
            // rotation is reset as well.
            picture->stopAllActions();
            picture->setRotation(0);
        } else if (!picture->hasActions()) {
            // Started only when the picture has no action running, so calling this again does not
            // restart a wobble halfway through. For a dress the picture swings while its hanger
            // stays still.
            picture->runAction(repeatForever(sequence(rotateTo(1, 10), rotateTo(1, -10))));
        }
    }
}

bool Wardrobe::isOnShownPage(Item item) const {
    // Item numbers start at 1, so 4 gives 3 / 4 = 0, the first page, and 5 gives 4 / 4 = 1, the
    // second.
    return item.category == Current_Category && (item.number - 1) / kItemsPerPage == Page_Index;
}

void Wardrobe::lightArrow() {
    Up_Arrow->setOpacity(kDimmed);
    Down_Arrow->setOpacity(kDimmed);
    litArrow().setOpacity(kLit);
}

void Wardrobe::ScaleZeroThumb() {
    for (const Thumb& thumb : thumbs_) thumb.holder->setScale(0);
}

// Hiding happens at once, even with a delay, so the old thumbs don't hang in the air while the
// panel is away.
void Wardrobe::ThumbsPanel(float delay) {
    ScaleZeroThumb();
    const auto showPage = [this] {
        for (const Thumb& thumb : thumbs_) {
            // Scale 1 suits every holder, because a dress's own scale is set on the picture inside
            // the hanger. The page is tested when this runs, not when it is scheduled.
            if (isOnShownPage(thumb.item)) thumb.holder->setScale(1);
        }
    };
    if (delay > 0) return runAction(after(delay, showPage));
    showPage();
}

// Jumps the panel and arrows 2000 units to the right without animation. panelEntry() must follow,
// as it slides them back from wherever they stand.
void Wardrobe::panelExit() {
    Blank_Panel->setPosition(kPanelAt + kOffStage);
    Up_Arrow->setPosition(kUpArrowAt + kOffStage);
    Down_Arrow->setPosition(kDownArrowAt + kOffStage);
}

void Wardrobe::panelEntry() {
    Blank_Panel->runAction(moveTo(kSlideInSeconds, kPanelAt));
    Up_Arrow->runAction(moveTo(kSlideInSeconds, kUpArrowAt));
    Down_Arrow->runAction(moveTo(kSlideInSeconds, kDownArrowAt));
}

}  // namespace mira
