/*
 * Keeps 20 leaves in a ring and gives each a new row, place and kind once it has dropped out of
 * sight. newest_ marks the last leaf placed, and the one after it in the ring is the oldest, so
 * each placement builds on the leaf before. countJump scrolls all leaves by the same amount, and
 * recycleLeaves has to be called regularly to refill the top.
 */
#include "minigames/frogs/River.h"

namespace mira {
namespace {

constexpr const char* kPlainLeaf = "MiniGame3_Block.png";
constexpr const char* kFloweringLeaf = "MiniGame3_Block2.png";
constexpr const char* kWitheredLeaf = "MiniGame3_Block1.png";

constexpr float kLeftLane = 230;
constexpr float kLaneSpacing = 200;
constexpr float kRowSpacing = 300;
constexpr float kLowestReach = 350;
constexpr float kHighestReach = 900;
constexpr float kOutOfSight = -300;

// One throw of an eleven-sided die decides what a leaf may become.
constexpr int kDieSides = 11;
constexpr bool allowsSideLeaf(int roll) { return roll == 5 || roll == 7; }
constexpr bool allowsShrinking(int roll) { return roll == 10; }
constexpr int kJumpsWithoutSideLeaves = 5;
constexpr int kShrinkTag = 120;

float randomLane() { return kLeftLane + kLaneSpacing * float(chance().below(3)); }

}  // namespace

River::River() {
    for (Leaf& leaf : leaves_) {
        leaf.sprite = createSprite(this, kPlainLeaf, kParked);
        const Size size = leaf.sprite->contentSize();
        leaf.clockBadge = createSprite(leaf.sprite, kClockPicture, {size.width / 2, size.height / 1.6f});
        leaf.clockBadge->setVisible(false);
    }
    leaves_.front().sprite->setPosition({randomLane(), kFrogY});
    // Fills slots 1 to 19, one row each, as side leaves need more than five jumps. The top row
    // starts at 500 + 19 * 300 = 6200.
    for (size_t i = 1; i < kLeaves; ++i) setPlateForm(oldestLeaf());
}

const Leaf* River::leafInReach(Vec2 finger) const {
    for (const Leaf& leaf : leaves_) {
        const float y = leaf.sprite->y();
        // The band takes in the frog's row at 500 and the next at 800. The row test matters before
        // the first jump, when row 1 already lies at 800 but is not yet allowed.
        const bool isNear = leaf.row <= jumps_ && y > kLowestReach && y < kHighestReach;
        if (isNear && leaf.sprite->boundingBox().contains(finger)) return &leaf;
    }
    return nullptr;
}

const Leaf& River::leafBefore(const Leaf& leaf) const {
    constexpr size_t kAfterTheFirst = 11;
    return &leaf == leaves_.data() ? leaves_[kAfterTheFirst] : *(&leaf - 1);
}

void River::countJump() {
    if (++jumps_ == 1) return;  // The first row lies in place already.
    for (Leaf& leaf : leaves_) leaf.sprite->runAction(easeSineOut(moveBy(0.2f, {0, -kRowSpacing})));
}

/// Always the oldest first, so that no row is lost when two leaves leave together.
void River::recycleLeaves() {
    // The first leaf gets from 500 to -400 with the fourth jump and returns as row 20. Row 65 is
    // the last.
    while (leaves_[newest_].row < kRows - 1 && oldestLeaf().sprite->y() < kOutOfSight)
        setPlateForm(oldestLeaf());
}

void River::setPlateForm(Leaf& leaf) {
    const Leaf& previous = leaves_[newest_];
    logDebug("LastPlate:-%d", int(newest_) + 1);
    newest_ = (newest_ + 1) % kLeaves;

    leaf.kind = Leaf::Kind::Plain;
    // Stopped by tag, so that a scroll still running on the sprite goes on.
    leaf.sprite->stopActionByTag(kShrinkTag);
    leaf.sprite->setScale(1);
    leaf.sprite->setImage(chance().below(2) ? kPlainLeaf : kFloweringLeaf);
    leaf.clockBadge->setVisible(false);

    // Counted down before the test, so a cooldown of 5 leaves at least four other placements in
    // between.
    sideCooldown_ = std::max(0, sideCooldown_ - 1);
    shrinkCooldown_ = std::max(0, shrinkCooldown_ - 1);
    const int roll = chance().below(kDieSides);
    if (allowsSideLeaf(roll) && sideCooldown_ == 0 && previous.kind != Leaf::Kind::Shrinking &&
        jumps_ > kJumpsWithoutSideLeaves) {
        placeAtSide(leaf, previous);
    } else {
        leaf.row = previous.row + 1;
        leaf.sprite->setPosition({randomLane(), previous.sprite->y() + kRowSpacing});
    }
    if (allowsShrinking(roll) && shrinkCooldown_ == 0) makeShrinking(leaf);
    logDebug("Plate Pos:%0.f", leaf.sprite->y());
}

void River::placeAtSide(Leaf& leaf, const Leaf& neighbour) {
    sideCooldown_ = 5;
    leaf.row = neighbour.row;
    // Lanes lie at 230, 430 and 630, so a neighbour at 230 gets its side leaf on the right and the
    // others on the left.
    const bool hasRoomAtLeft = neighbour.sprite->x() > kLeftLane + kLaneSpacing / 2;
    leaf.sprite->setPosition(neighbour.sprite->position() +
                             Vec2{hasRoomAtLeft ? -kLaneSpacing : kLaneSpacing, 0});

    const bool isBonus = chance().below(3) == 0;
    leaf.kind = isBonus ? Leaf::Kind::TimeBonus : Leaf::Kind::Sinking;
    leaf.sprite->setImage(isBonus ? kPlainLeaf : kWitheredLeaf);
    leaf.clockBadge->setVisible(isBonus);
}

void River::makeShrinking(Leaf& leaf) {
    shrinkCooldown_ = 2;
    leaf.kind = Leaf::Kind::Shrinking;
    // The first shrink starts right at placement, and a cycle lasts 0.3 + 1 + 0.3 + 3 = 4.6
    // seconds.
    leaf.sprite->runAction(
        tagged(kShrinkTag, repeatForever(sequence(scaleTo(0.3f, 0), wait(1), scaleTo(0.3f, 1), wait(3)))));
}

}  // namespace mira
