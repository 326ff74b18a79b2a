/*
 * Turns the player's choices into visible and hidden skeleton slots. putOn() only records a number
 * and sets the dress flag; isWorn() reads that flag to tell which categories count, and the
 * skeleton stays as it was until dress() is called. Hiding and showing both take their names from
 * slotsOf(), so a slot missing there would be neither shown nor hidden.
 */
#include "levels/makeover/dressup/Outfit.h"

namespace mira {
namespace {

using SlotNames = std::vector<std::string>;

// These tops bring a pair of arm slots of their own, which slotsOf() adds to the shirt's slot.
bool hasOwnSleeves(int top) { return top == 1 || top == 2 || top == 5 || top == 6; }

SlotNames defaultSlotsOf(Category category) {
    switch (category) {
        case Category::Dress: return {"Default_Dress", "Default_Dress_Left_Arm", "Default_Dress_right_Arm"};
        case Category::Top: return {"Default_Shirt"};
        case Category::Bottom: return {"Default_Trouser"};
        case Category::Shoes: return {"Default_Shoes"};
        case Category::Hair: return {"Default_hair_part", "Default_hair"};
    }
    return {};
}

SlotNames slotsOf(Item item) {
    if (item.number == 0) return defaultSlotsOf(item.category);
    const auto slot = [&](const char* format) { return getFormatedString(format, item.number); };
    switch (item.category) {
        case Category::Dress:
            if (item.number == 1) return {"Dress_1", "Dress_1_back"};
            return {slot("Dress_%d")};
        case Category::Top:
            if (!hasOwnSleeves(item.number)) return {slot("Shirt_%d")};
            return {slot("Shirt_%d"), slot("Left_Arm_Dress_%d"), slot("Right_Arm_Dress_%d")};
        case Category::Bottom: return {slot("Trouser_%d")};
        case Category::Shoes: return {slot("Shoes_%d")};
        case Category::Hair: return {slot("Hair_%d"), slot("Back_hair_%d")};
    }
    return {};
}

// Counts from 0, so that the default garment is hidden along with the numbered ones.
void HideAllSlot(Skeleton* girl, Category category) {
    for (int number = 0; number <= kItemsPerCategory; ++number) {
        for (const std::string& slot : slotsOf({category, number})) HideSlot(girl, slot);
    }
}

bool isHalfOfASet(Category category) { return category == Category::Top || category == Category::Bottom; }

}  // namespace

void Outfit::putOn(Item item) {
    chosen_[item.category] = item.number;
    if (item.category == Category::Dress) wearsDress_ = true;
    // The dress's number stays in chosen_. After dress 3 and then top 2, isWorn() rules the dress
    // out, so includes() is false for dress 3 although its number is still stored.
    if (isHalfOfASet(item.category)) wearsDress_ = false;
}

void Outfit::dress(Skeleton* girl) const {
    for (const Category category : kCategories) {
        // Hiding comes before the isWorn() test, so that a category she has taken off ends up with
        // nothing showing. It also has to come before ShowSlot(), or it would hide the garment
        // just put on.
        HideAllSlot(girl, category);
        if (!isWorn(category)) continue;
        for (const std::string& slot : slotsOf({category, chosen_[category]})) ShowSlot(girl, slot);
    }
}

// With top 3 on and the bottom still 0, Dress and Top are decided but Bottom is not. Putting on a
// dress then decides all three, as hasChosen() counts what is worn.
bool Outfit::isDecided(Category category) const {
    // A top or a bottom does instead of a dress, and its other half is asked for by its own tab.
    switch (category) {
        case Category::Dress:
            return hasChosen(category) || hasChosen(Category::Top) || hasChosen(Category::Bottom);
        case Category::Top:
        case Category::Bottom: return hasChosen(category) || hasChosen(Category::Dress);
        case Category::Shoes:
        case Category::Hair: break;
    }
    return hasChosen(category);
}

// Shoes and hair are worn either way; the flag only swaps the dress against the top and bottom.
bool Outfit::isWorn(Category category) const {
    return wearsDress_ ? !isHalfOfASet(category) : category != Category::Dress;
}

}  // namespace mira
