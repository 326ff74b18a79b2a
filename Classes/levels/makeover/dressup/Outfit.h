// What Mira has on, and which slots of her skeleton show it. She wears a dress, or else a top and a bottom,
// so that no choice leaves her half dressed.
#pragma once

#include "levels/makeover/dressup/Item.h"
#include "shell/Common/Common.h"

namespace mira {

class Outfit {
public:
    /// A top or a bottom takes the place of a dress, and brings back the other half as it was last chosen.
    void putOn(Item item);
    bool includes(Item item) const { return isWorn(item.category) && chosen_[item.category] == item.number; }
    /// Something of the category has been picked, and she has it on.
    bool hasChosen(Category category) const { return isWorn(category) && chosen_[category] != 0; }
    /// Nothing more is needed from the category: something of it has been picked, or something that takes
    /// its place.
    bool isDecided(Category category) const;

    /// Shows what she has on, and hides every other garment.
    void dress(Skeleton* girl) const;

private:
    bool isWorn(Category category) const;

    /// The last choice in each category. 0 is what she came in, or the plain top or bottom.
    ByCategory<int> chosen_{};
    bool wearsDress_ = true;
};

}  // namespace mira
