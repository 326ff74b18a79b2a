/*
 * Plays animations on a small skeleton and judges them by bone positions and drawn pixels. Each
 * test gets a fresh figure at (200, 200), built from JSON written on the spot, sets or queues
 * animations on a numbered track, and lets time pass with run() or step() before it looks. The
 * moments checked follow from the durations and keys in that JSON, so a change there moves them.
 */
#include "support/OnStage.h"

namespace mira {
namespace {

class Figure : public OnStage {
protected:
    Figure() {
        // The patch spans x 100 to 120 and y -10 to 10 in the figure's rest pose, so its centre is
        // drawn at (310, 200) on the stage.
        figure = scene->addChild(make<Skeleton>(
            writeFile("figure.json", R"({
          "images": {"patch": [100, -10, 20, 20]},
          "bones": [{"name": "root", "at": [0, 0]}, {"name": "hand", "parent": "root", "at": [100, 0]}],
          "slots": [{"name": "glove", "bone": "hand", "image": "patch"}],
          "animations": [
            {"name": "Rest", "duration": 1, "tracks": [], "swaps": []},
            {"name": "Raise", "duration": 1, "swaps": [],
             "tracks": [{"bone": "root", "kind": "rotate", "keys": [[0, 0, 0, "linear"], [1, -90, -90, "linear"]]}]},
            {"name": "Bare", "duration": 1, "tracks": [], "swaps": [{"slot": "glove", "keys": [[0.5, null]]}]}]})"),
            writeFile("figure.atlas",
                      R"({"page": "Loading_Bgipad.png", "regions": {"patch": [0, 0, 8, 8]}})")));
        figure->setPosition({200, 200});
    }
    // Leaves out the figure's own position: at rest this is (100, 0), not (300, 200).
    Vec2 hand() const { return figure->findBone("hand")->worldPosition(); }

    Ref<Skeleton> figure;
};

TEST_F(Figure, AFinishedAnimationHoldsItsPoseAndTheNextBlendsFromIt) {
    figure->setAnimation(1, "Raise", false);
    run(3);
    EXPECT_LT(distance(hand(), {0, 100}), 0.01f);
    EXPECT_LT(distance(figure->boundingBox().centre(), {200, 310}), 0.01f);
    EXPECT_NE(pixelAt({200, 310}), kBlack);

    figure->setAnimation(1, "Rest", true);
    EXPECT_EQ(figure->currentAnimation(1), "Rest");
    step();
    EXPECT_GT(hand().y, 90);
    run(0.5f);
    EXPECT_EQ(hand(), (Vec2{100, 0}));
}

TEST_F(Figure, AQueuedAnimationWaitsForTheEndOfThePresentLoop) {
    figure->setAnimation(1, "Rest", true);
    run(2.25f);
    figure->addAnimation(1, "Raise", false);
    figure->addAnimation(1, "Bare", false);
    // Queued at 2.25 s, Raise waits for the loop to end at 3 s: not there yet at 2.95 s, but there
    // at 3.05 s.
    run(0.7f);
    EXPECT_EQ(figure->currentAnimation(1), "Rest");
    run(0.1f);
    EXPECT_EQ(figure->currentAnimation(1), "Raise");
    // Raise lasts from 3 s to 4 s, and Bare empties the slot 0.5 s after that, at 4.5 s; it is now
    // 4.65 s.
    run(1.6f);
    EXPECT_EQ(figure->currentAnimation(1), "Bare");
    EXPECT_FALSE(figure->hasQueuedAnimation(1));
    EXPECT_EQ(pixelAt({310, 200}), kBlack);
}

TEST_F(Figure, ASlotsAlphaOutlastsAnimationsAndIsClampedWhenDrawn) {
    const Color plain = pixelAt({310, 200});
    figure->findSlot("glove")->alpha = -0.1f;
    figure->setAnimation(0, "Rest", true);
    run(2);
    EXPECT_EQ(pixelAt({310, 200}), kBlack);
    figure->findSlot("glove")->alpha = 1.1f;
    EXPECT_EQ(pixelAt({310, 200}), plain);
}

TEST_F(Figure, AnUnknownAnimationIsLoggedOnceAndIgnored) {
    figure->setAnimation(1, "Rest", true);
    figure->setAnimation(1, "rest", true);
    figure->addAnimation(1, "rest", true);
    EXPECT_EQ(figure->currentAnimation(1), "Rest");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("rest")));
}

}  // namespace
}  // namespace mira
