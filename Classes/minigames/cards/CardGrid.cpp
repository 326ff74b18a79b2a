/*
 * Picks the columns and rows for a level, shrinks the card until both directions fit, and spreads
 * the centres evenly. Line does the arithmetic for one direction. forLevel uses it twice and keeps
 * the smaller of the two scales, so the card keeps its shape.
 */
#include "minigames/cards/CardGrid.h"

#include <algorithm>

namespace mira {
namespace {

constexpr Rect kPlayArea{0, 100, 768, 745};
/// The least gap beside a card, as a share of its size.
constexpr float kLeastGap = 0.1f;

/// The cards along one side of the play area.
struct Line {
    int cards;
    float room;

    // Counts one gap more than cards, since there is a gap at both ends: five cards 200 wide need
    // 200 * (5 + 0.1 * 6) = 1120, so in a room of 768 fit gives about 0.69.
    float needed(float card) const { return card * (float(cards) + kLeastGap * float(cards + 1)); }
    float fit(float card) const { return card > 0 ? std::min(1.0f, room / needed(card)) : 1; }
    float gap(float card) const { return (room - card * float(cards)) / float(cards + 1); }
    float centre(int index, float card) const { return (gap(card) + card) * float(index + 1) - card / 2; }
};

// Every board has an even number of slots, at most 20, because the game fills them in pairs from
// 14 faces.
std::pair<int, int> columnsAndRows(int level) {
    switch (level) {
        case 1: return {2, 2};
        case 2: return {3, 2};
        case 3: return {4, 3};
        case 4: return {4, 4};
        default: return {5, 4};
    }
}

}  // namespace

CardGrid CardGrid::forLevel(int level, Size card) {
    const auto [columns, rows] = columnsAndRows(level);
    const Line across{columns, kPlayArea.width};
    const Line up{rows, kPlayArea.height};

    CardGrid grid;
    grid.scale = std::min(across.fit(card.width), up.fit(card.height));
    const Size fitted{card.width * grid.scale, card.height * grid.scale};
    logDebug("Blank Card Width : %0.f  height : %0.f", card.width, card.height);
    logDebug("Total_use_width : %0.f  Total_use_height : %0.f", across.needed(card.width),
             up.needed(card.height));
    logDebug("New Card Width : %0.f  New Card height : %0.f", fitted.width, fitted.height);
    logDebug("New PaddingWidth: %0.f New PaddingHeight : %0.f", across.gap(fitted.width),
             up.gap(fitted.height));

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid.slots.push_back({kPlayArea.x + across.centre(column, fitted.width),
                                  kPlayArea.y + up.centre(row, fitted.height)});
        }
    }
    return grid;
}

}  // namespace mira
