// The card grid and the river of leaves, by themselves.
#include <set>

#include "minigames/cards/CardGrid.h"
#include "minigames/frogs/River.h"
#include "support/OnStage.h"

namespace mira {
namespace {

using MiniGameLayout = OnStage;

TEST_F(MiniGameLayout, CardsShrinkToFitButNeverGrow) {
    // Two cards of 200 leave 368 of 768 points, three gaps of 122.67, so the first centre is at
    // 222.67. Five would not fit at full size: at 0.686 they take 137.14 each, with six gaps of
    // 13.71.
    const struct {
        int level;
        size_t cards;
        float scale;
        Vec2 first;
        Vec2 last;
    } cases[] = {{1, 4, 1, {222.67f, 315}, {545.33f, 630}},
                 {5, 20, 0.686f, {82.29f, 207.86f}, {685.71f, 737.14f}}};
    for (const auto& [level, cards, scale, first, last] : cases) {
        const CardGrid grid = CardGrid::forLevel(level, {200, 200});
        ASSERT_EQ(grid.slots.size(), cards);
        EXPECT_NEAR(grid.scale, scale, 0.001);
        EXPECT_LT(distance(grid.slots.front(), first), 0.01);
        EXPECT_LT(distance(grid.slots.back(), last), 0.01);
    }
}

TEST_F(MiniGameLayout, EveryRowOfEveryRiverHasALeafThatBearsTheFrog) {
    std::set<Leaf::Kind> kindsSeen;
    // Many rivers are laid out because one may not contain all four kinds of leaf checked for at
    // the end.
    for (int crossing = 0; crossing < 40; ++crossing) {
        const Ref<River> river = scene->addChild(make<River>());
        for (int row = 0; row < River::kRows; ++row) {
            int firmLeaves = 0;
            for (const Ref<Node>& sprite : river->children()) {
                // Looks only at the row whose turn it is and skips leaves at other heights.
                if (std::abs(sprite->y() - (row == 0 ? 500 : 800)) > 1) continue;
                const Leaf* leaf = river->leafInReach(sprite->position());
                ASSERT_NE(leaf, nullptr);
                // Finding another leaf at this sprite's own centre means that the two overlap.
                EXPECT_EQ(leaf->sprite.get(), sprite.get()) << "two leaves overlap";
                EXPECT_EQ(leaf->row, row);
                kindsSeen.insert(leaf->kind);
                // The comparison adds 0 or 1, so the sum is the number of leaves that bear the
                // frog.
                firmLeaves += leaf->kind == Leaf::Kind::Plain || leaf->kind == Leaf::Kind::Shrinking;
            }
            ASSERT_EQ(firmLeaves, 1) << "crossing " << crossing << ", row " << row;
            river->countJump();
            // Moves the river on to the next row, recycling after each step as the leaves pass.
            for (int i = 0; i < 13; ++i) {
                step();
                river->recycleLeaves();
            }
        }
        for (const Ref<Node>& sprite : river->children()) EXPECT_LT(sprite->y(), River::kFrogY + 1);
        river->removeFromParent();
    }
    EXPECT_EQ(kindsSeen.size(), 4u);
}

}  // namespace
}  // namespace mira
