// The scene stack and input.
#include "engine/core/Cache.h"
#include "support/OnStage.h"

namespace mira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Stage : public OnStage {
protected:
    struct Listener : Layer {
        Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {
            setTouchEnabled(true);
            setBackKeyEnabled(true);
        }
        // The comma notes the touch first and then answers with takes, so a layer that declines
        // still shows up in the list.
        bool onTouchBegan(Vec2 at) override { return note("down", at), takes; }
        void onTouchMoved(Vec2 at) override { note("move", at); }
        void onTouchEnded(Vec2 at) override { note("up", at); }
        void onBackKey() override { note("back", {}); }
        void note(const char* what, Vec2 at) {
            heard.push_back(name + " " + what);
            finger = at;
        }

        std::string name;
        std::vector<std::string>& heard;
        Vec2 finger;
        bool takes = true;
    };

    Ref<Listener> listen(const std::string& name, int z = 0) {
        return scene->addChild(make<Listener>(name, heard), z);
    }
    // Events wait in the dispatcher until the next step, so each gets a step of its own here; a
    // test that wants several in one step calls the dispatcher itself.
    void send(void (EventDispatcher::*event)(Vec2)) {
        (dispatcher().*event)({100, 200});
        step();
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

constexpr auto kDown = &EventDispatcher::touchDown;
constexpr auto kMove = &EventDispatcher::touchMove;
constexpr auto kUp = &EventDispatcher::touchUp;

// Higher z hears first, and within one z the layer added last: decliner at 3, then taker, then
// swallower. The decliner gets no move or up for a touch it turned down, and the swallower keeps
// the touch from hidden.
TEST_F(Stage, TouchesGoFrontToBackUntilOneIsSwallowed) {
    listen("hidden", -1);
    listen("decliner", 3)->takes = false;
    listen("swallower", 1)->setSwallowsTouches(true);
    listen("taker", 1);
    for (const auto event : {kDown, kMove, kUp}) send(event);
    EXPECT_THAT(heard, ElementsAre("decliner down", "taker down", "swallower down", "taker move",
                                   "swallower move", "taker up", "swallower up"));
}

TEST_F(Stage, AFingerArrivesInTheCoordinatesOfAMirroredSqueezedLayer) {
    const Ref<Listener> layer = listen("a");
    layer->setScale(-1, 0.8f);
    send(kDown);
    // The layer scales about (384, 512), so x is 384 + (100 - 384) / -1 = 668 and y is 512 + (200
    // - 512) / 0.8 = 122.
    EXPECT_LT(distance(layer->finger, {668, 122}), 0.01f);
}

TEST_F(Stage, WhileTheDispatcherIsOffNothingArrivesAndNothingGetsStuck) {
    listen("a");
    send(kDown);
    dispatcher().setEnabled(false);
    send(kMove);
    dispatcher().backKey();
    step();
    dispatcher().setEnabled(true);
    // The touch that began before the pause is still alive, so this move arrives; the one sent
    // meanwhile is lost.
    send(kMove);
    EXPECT_THAT(takeHeard(), ElementsAre("a down", "a move"));

    dispatcher().setEnabled(false);
    send(kUp);
    dispatcher().setEnabled(true);
    // The up wasn't heard while input was off, yet it ended the touch: the first move here has no
    // touch to go on with.
    for (const auto event : {kMove, kDown, kUp}) send(event);
    EXPECT_THAT(takeHeard(), ElementsAre("a down", "a up"));
}

TEST_F(Stage, AFastMouseGivesOneMoveAStep) {
    const Ref<Listener> layer = listen("a");
    dispatcher().touchDown({0, 0});
    for (int x = 1; x <= 9; ++x) dispatcher().touchMove({float(x), 0});
    // The nine moves become one at the first step, with the last position; the other two steps add
    // nothing.
    step(3);
    EXPECT_THAT(heard, ElementsAre("a down", "a move"));
    EXPECT_EQ(layer->finger.x, 9);
}

TEST_F(Stage, ACoveredSceneRestsAndGoesOnWhenUncovered) {
    const Ref<Listener> layer = listen("a");
    layer->runAction(moveTo(1, {60, 0}));
    step(9);
    director().pushScene(make<Scene>());
    run(5);
    send(kDown);
    // The action moves one unit a step. The push takes effect as a step ends, so the layer runs 9
    // + 1 steps and then rests.
    EXPECT_FLOAT_EQ(layer->x(), 10);
    EXPECT_THAT(heard, IsEmpty());

    director().popScene();
    director().pushScene(make<Scene>());
    step();
    EXPECT_EQ(director().scenes().size(), 2);
    director().popScene();
    // The first of these steps still belongs to the covering scene, so the layer moves on by 5,
    // from 10 to 15.
    step(6);
    EXPECT_FLOAT_EQ(layer->x(), 15);

    // With one scene left, a pop changes nothing.
    director().popScene();
    step();
    EXPECT_THAT(director().scenes(), ElementsAre(scene));
}

TEST_F(Stage, AFadeRunsTheIncomingSceneFromItsStartWithInputOff) {
    scene->addChild(make<ColorLayer>(Color{255, 0, 0}));
    const Ref<Scene> next = make<Scene>();
    next->addChild(make<ColorLayer>(Color{0, 255, 0}));
    next->addChild(make<Listener>("next", heard))->runAction(moveTo(1, {60, 0}));
    director().replaceScene(fadeThroughBlack(1, next));
    step();
    EXPECT_EQ(pixelAt({9, 9}), (Color{255, 0, 0}));
    send(kDown);
    step(29);
    // The change took one step, so this is step 30 of the fade's 60: all is black, and the
    // incoming scene has already run for 30 steps.
    EXPECT_EQ(pixelAt({9, 9}), kBlack);
    EXPECT_FLOAT_EQ(next->children()[1]->x(), 30);
    EXPECT_FALSE(dispatcher().isEnabled());
    step(31);
    EXPECT_EQ(pixelAt({9, 9}), (Color{0, 255, 0}));
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_FALSE(scene->isShared()) << "the outgoing scene was let go";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Stage, ChangesDuringATransitionLeaveASoundStack) {
    const Ref<Scene> second = make<Scene>();
    const Ref<Scene> third = make<Scene>();
    scene->runAction(after(0.2f, [] { director().replaceScene(make<Scene>()); }));
    // The push comes 0.4 s into a fade of 1 s and ends it early, which must leave the second scene
    // visible and input on.
    second->runAction(after(0.4f, [&] { director().pushScene(third); }));
    director().replaceScene(fadeThroughBlack(1, second));
    run(0.5f);
    EXPECT_THAT(director().scenes(), ElementsAre(second, third));
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(dispatcher().isEnabled());

    const Ref<Scene> last = make<Scene>();
    director().replaceAllScenes(fadeThroughBlack(0.2f, last));
    run(0.3f);
    EXPECT_THAT(director().scenes(), ElementsAre(last));
    EXPECT_FALSE(second->isShared() || third->isShared());
}

TEST_F(Stage, AssetsThatNoSceneUsesGoAfterASceneChange) {
    const size_t atStart = assetCache().size();
    const Ref<Scene> next = make<Scene>();
    next->addChild(make<Sprite>("RoundFadeMask.png"));
    scene->addChild(make<Sprite>("RoundFadeMask.png"));
    scene->addChild(make<Skeleton>("Girl.json", "Girl.atlas"));
    // The fixture's own reference would keep the old scene alive, and with it the skeleton's
    // assets.
    scene = nullptr;
    director().replaceScene(next);
    step();
    // The one entry more is the mask, which both sprites share and the new scene still uses.
    EXPECT_EQ(assetCache().size(), atStart + 1);
}

TEST_F(Stage, AButtonFiresOnlyWhenTheTouchEndsOnItAndItsMenuShows) {
    int presses = 0;
    listen("behind");
    const Ref<Menu> menu = scene->addChild(make<Menu>());
    menu->addChild(make<Button>("Common_Indication_Round.png", "Common_Indication_Hand.png",
                                [&](Button&) { ++presses; }))
        ->setPosition({100, 200});
    // One whole press, then a down whose up lands away from the button at (700, 700), so one press
    // counts.
    for (const auto event : {kDown, kUp, kDown}) send(event);
    dispatcher().touchMove({700, 700});
    dispatcher().touchUp({700, 700});
    step();
    EXPECT_THAT(heard, IsEmpty());
    menu->setVisible(false);
    for (const auto event : {kDown, kUp}) send(event);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(heard, ElementsAre("behind down", "behind up"));
}

TEST_F(Stage, ASlidersThumbFollowsTheFingerWithinItsAllowedRange) {
    const Ref<Slider> slider =
        scene->addChild(make<Slider>("Loading_Title.png", "Loading_Title.png", "Loading_Loading.png"));
    slider->setPosition({100, 200});
    slider->setRange(0, 10);
    slider->setAllowedRange(1, 8);
    std::vector<float> values;
    slider->setOnValueChanged([&](Slider& changed) { values.push_back(changed.value()); });
    // The finger is at the slider's middle, which gives 5 of 10; dragged past the end, it gives
    // the allowed 8.
    send(kDown);
    dispatcher().touchMove({700, 200});
    step();
    EXPECT_THAT(values, ElementsAre(5, 8));
}

}  // namespace
}  // namespace mira
