// What the player chooses from: five tabs along the bottom, and at the right a panel that shows the open
// tab's thumbs in two pages of four. It lies at its parent's origin, and so shares its coordinates.
#pragma once

#include <optional>

#include "levels/makeover/dressup/Outfit.h"

namespace mira {

class Wardrobe : public Node {
public:
    /// Open at the first page of dresses.
    Wardrobe();

    /// The panel is on its way back in after openTab().
    bool isSliding() const { return Blank_Panel->hasActions(); }
    Category category() const { return Current_Category; }
    Sprite& tab(Category category) const { return *Tab_Sprite[category]; }
    /// What stands on the page that shows, except what she has on.
    std::vector<Sprite*> itemsToTry(const Outfit& outfit) const;

    /// The item whose thumb is drawn there.
    std::optional<Item> itemAt(Vec2 finger) const;
    std::optional<Category> closedTabAt(Vec2 finger) const;
    /// Only one arrow is lit at a time: the one that leads to the other page.
    bool isOnLitArrow(Vec2 finger) const { return litArrow().boundingBox().contains(finger); }

    void openTab(Category category);
    void turnPage();
    /// Wobbles the thumbs of what she has on, and sets the others upright.
    void EffectAction(const Outfit& outfit);

private:
    struct Thumb {
        Item item;
        Ref<Sprite> picture;
        /// What stands on the panel: a dress's hanger, or else the picture itself.
        Ref<Sprite> holder;
    };

    /// A tab's thumbs are made when it first opens, so that the level itself opens the sooner.
    void stock(Category category);
    Thumb createThumb(Item item);
    bool isOnShownPage(Item item) const;
    Sprite& litArrow() const { return Page_Index == 0 ? *Down_Arrow : *Up_Arrow; }
    void lightArrow();
    void ScaleZeroThumb();
    /// Shows the present page, and nothing else, after `delay`.
    void ThumbsPanel(float delay = 0);
    void panelExit();
    void panelEntry();

    Ref<Sprite> Blank_Panel;
    Ref<Sprite> Up_Arrow;
    Ref<Sprite> Down_Arrow;
    ByCategory<Ref<Sprite>> Tab_Sprite;
    std::vector<Thumb> thumbs_;
    ByCategory<bool> isStocked_{};
    Category Current_Category = Category::Dress;
    /// 0 or 1.
    int Page_Index = 0;
};

}  // namespace mira
