// The table along the bottom. It offers one product at a time, and two arrows step from one to the next.
#pragma once

#include <array>
#include <vector>

#include "levels/makeover/makeup/Pager.h"
#include "levels/makeover/makeup/Products.h"

namespace mira {

/// Its coordinates are the level's.
class DressingTable : public Node {
public:
    /// Something that stands on the table.
    struct Item {
        Product product;
        /// The number of its picture.
        int number;
        Vec2 home;
        Ref<Sprite> sprite;
        /// Only a lipstick has one.
        Ref<Sprite> cap;

        /// A button opens its product's shades and a tool paints. The pencil and the lipsticks are both.
        bool isButton() const { return product == Product::Lipstick || number == infoOf(product).button; }
        bool isTool() const {
            return product == Product::Liner || product == Product::Lipstick || !isButton();
        }
    };

    /// The table top and its arrows. The products go into `level`, since they are carried over its buttons.
    DressingTable(Node& level, int productsZ);

    Product product() const { return Product(pager_.page()); }
    /// True when the point is on an arrow that stepped to another product.
    bool stepAt(Vec2 point);
    /// Of those that are showing; null for none.
    const Item* itemAt(Vec2 point) const;
    /// Dips the blush brush in a shade.
    void tintBrush(int shade);
    /// The button that opens the product's shades; for the lipsticks, the first of them.
    Sprite& buttonOf(Product product) const;
    /// What paints the product on: the pencil, the applicator, the brush or the first lipstick.
    Sprite& toolOf(Product product) const;
    /// The arrow that steps towards the end of the table, or back towards its start.
    Sprite& arrow(bool isForward) const { return pager_.arrow(isForward); }
    /// Ends every movement, and leaves the present product in its place and the others out of sight.
    void Stop_Main_tool_effect();

private:
    void Create_pannel_item(Node& level, int z);
    void Next_previous();

    Pager pager_;
    std::vector<Item> items_;
    /// What stands at the two ends while a single product has the table to itself.
    std::array<Ref<Sprite>, 2> furnishings_;
};

}  // namespace mira
