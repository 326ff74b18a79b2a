#include "levels/pimple/PimpleView.h"

#include "levels/treatment/ToolMoves.h"
#include "support/OnStage.h"

namespace mira {
namespace {

class PimpleScene : public OnStage {
protected:
    PimpleScene() { run(1.5f); }

    Ref<PimpleView> level = scene->addChild(PimpleView::create());
};

// The bar and the back key stay live whatever the scene's own steps lock.
TEST_F(PimpleScene, ASpriteSentHomeLocksOnlyTheScenesOwnTouches) {
    const Ref<Sprite> tool = level->addChild(make<Sprite>("PV_PanelTool_4.png"), 7);
    Touch_End_MovingSprite(*level, tool.get(), {300, 200});
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_TRUE(dispatcher().isEnabled());
    run(0.6f);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(tool->position(), (Vec2{300, 200}));
    EXPECT_EQ(tool->zOrder(), 1);
}

}  // namespace
}  // namespace mira
