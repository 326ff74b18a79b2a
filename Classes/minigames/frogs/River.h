// The leaves that the frog crosses on: row above row, now and then with a special one at the side. A few
// sprites serve the whole river, each going back to the top once it has scrolled out below.
#pragma once

#include <array>

#include "shell/Common/Common.h"

namespace mira {

constexpr const char* kClockPicture = "MiniGame2_timerclock.png";

struct Leaf {
    enum class Kind { Plain, Shrinking, TimeBonus, Sinking };

    Ref<Sprite> sprite;
    Ref<Sprite> clockBadge;
    Kind kind = Kind::Plain;
    /// From 0, next to the near bank.
    int row = 0;
};

class River : public Node {
public:
    static constexpr int kRows = 66;
    /// The frog's row is always here; the river moves under it.
    static constexpr float kFrogY = 500;

    River();

    /// How many rows the frog has reached.
    int jumps() const { return jumps_; }
    /// The leaf under the finger, if it is in the frog's row or the next.
    const Leaf* leafInReach(Vec2 finger) const;
    /// The leaf that a frog falling from this one comes back on. The first leaf's is the twelfth.
    const Leaf& leafBefore(const Leaf& leaf) const;
    /// Brings the next row down to the frog.
    void countJump();
    void recycleLeaves();

private:
    static constexpr size_t kLeaves = 20;

    Leaf& oldestLeaf() { return leaves_[(newest_ + 1) % kLeaves]; }
    void setPlateForm(Leaf& leaf);
    void placeAtSide(Leaf& leaf, const Leaf& neighbour);
    void makeShrinking(Leaf& leaf);

    std::array<Leaf, kLeaves> leaves_;
    size_t newest_ = 0;
    int jumps_ = 0;
    /// Placements still to pass before there may be another leaf of that sort.
    int sideCooldown_ = 0;
    int shrinkCooldown_ = 0;
};

}  // namespace mira
