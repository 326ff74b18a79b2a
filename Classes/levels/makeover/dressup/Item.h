// The forty things in the wardrobe: five categories of eight.
#pragma once

#include <array>

namespace mira {

/// Numbered as the tabs' pictures are.
enum class Category { Dress = 1, Top, Bottom, Shoes, Hair };

constexpr std::array kCategories{Category::Dress, Category::Top, Category::Bottom, Category::Shoes,
                                 Category::Hair};
constexpr int kItemsPerCategory = 8;

struct Item {
    Category category;
    /// From 1, as its thumb and its slots are numbered.
    int number;
};

/// A table with a row for each category.
template <class Row>
struct ByCategory {
    Row rows[kCategories.size()];

    constexpr Row& operator[](Category category) { return rows[int(category) - 1]; }
    constexpr const Row& operator[](Category category) const { return rows[int(category) - 1]; }
};

}  // namespace mira
