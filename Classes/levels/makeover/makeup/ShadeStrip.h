// The strip at the right edge that offers the chosen product's shades, four to a page.
#pragma once

#include "levels/makeover/makeup/Pager.h"
#include "levels/makeover/makeup/Products.h"

namespace mira {

/// Its coordinates are the level's.
class ShadeStrip : public Node {
public:
    ShadeStrip();

    /// The product's first page, with no shade marked.
    void Create_thumb_items(Product product);
    void Show_subpannal() { setVisible(true); }
    void Hide_subpannal() { setVisible(false); }

    /// True when the point is on an arrow that turned the page.
    bool turnPageAt(Vec2 point);
    /// Of those that are showing.
    std::optional<int> shadeAt(Vec2 point) const;
    /// Moves the marker to this shade.
    void mark(int shade);
    /// The thumbnails of the page that shows.
    std::vector<Sprite*> shownShades() const;

private:
    static constexpr int kMostShades = 8;

    void side_next_prev();
    void Hide_all_sideTool();

    Pager pager_;
    std::array<Ref<Sprite>, kMostShades> thumbnails_;
    Ref<Sprite> marker_ = make<Sprite>("select_Effect.png");
    /// Fills the last place of a page that has a shade too few.
    Ref<Sprite> sharpener_;
    int shadeCount_ = 0;
};

}  // namespace mira
