/*
 * Renders the knee level and compares whole frames with the spare wound sprites shown, hidden and
 * raised, to prove that something else covers them.
 */
#include "levels/leg/Leg_view.h"

#include "engine/render/Renderer.h"
#include "support/OnStage.h"

namespace mira {
namespace {

class KneeScene : public OnStage {
protected:
    KneeScene() { run(1.5f); }

    std::vector<Color> frame() {
        engine.draw();
        return Renderer::readPixels(int(kWindow.width), int(kWindow.height)).pixels;
    }

    Ref<Leg_view> level = scene->addChild(Leg_view::create());
};

// The wound's pictures wait on the level itself, and only her seat keeps them out of sight.
TEST_F(KneeScene, TheSpareWoundPicturesLieHiddenBehindHerSeat) {
    std::vector<Node*> spares;
    for (const Ref<Node>& child : level->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (sprite && sprite->image().starts_with("injury")) spares.push_back(child.get());
    }
    // Without this, an empty list would let the comparison below pass while testing nothing.
    ASSERT_EQ(spares.size(), 6u);

    const std::vector<Color> seen = frame();
    for (Node* spare : spares) spare->setVisible(false);
    EXPECT_TRUE(frame() == seen);
    for (Node* spare : spares) spare->setVisible(true);
    for (Node* spare : spares) spare->setZOrder(1000);
    // The counter-check: raised to the front they change the frame, so the equality above did not
    // come from sprites that draw nothing.
    EXPECT_FALSE(frame() == seen) << "they are drawn where she sits";
}

}  // namespace
}  // namespace mira
