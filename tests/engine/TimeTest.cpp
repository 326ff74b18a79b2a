// Steps, timers and actions: the rules that turn into a frozen game when they are off by one frame.
#include "support/OnStage.h"

namespace mira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary : Layer {
    void first() { entries.push_back("first"); }
    void second() { entries.push_back("second"); }
    void again() {
        entries.push_back("again");
        // A delay of 0 means the next step, so this timer asks for itself again from inside its
        // own firing until there are three entries.
        if (entries.size() < 3) scheduleOnce(&Diary::again, 0);
    }
    void cancelBoth() {
        entries.push_back("cancel");
        unschedule(&Diary::cancelBoth);
        unschedule(&Diary::second);
    }
    void update() override { entries.push_back("update"); }
    bool onTouchBegan(Vec2) override {
        entries.push_back("touch");
        return true;
    }
    // The action keeps a bare pointer to this diary, whichever node runs it, so the diary must
    // outlive the action.
    ActionRef note(const std::string& entry) {
        return call([this, entry] { entries.push_back(entry); });
    }

    std::vector<std::string> entries;
};

/// Notes its own start and stop.
struct Watched : Action {
    Watched(Diary* diary, float seconds) : Action(seconds), diary(diary) {}
    void onStart() override { diary->entries.push_back("start"); }
    void onStop() override { diary->entries.push_back("stop"); }

    Diary* diary;
};

class Time : public OnStage {
protected:
    Ref<Diary> node = scene->addChild(make<Diary>());
};

TEST_F(Time, RealTimeBecomesSixtyStepsASecondOnAnyDisplayAndAStallIsDropped) {
    for (const int rate : {30, 60, 75, 144}) {
        int steps = 0;
        // What a frame leaves over is carried to the next: at 144 frames a second each is worth
        // about 0.42 of a step, and 1440 of them make 600.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += engine.advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    // Five seconds would be 300 steps; fewer than 10 are run and the rest forgotten, as the call
    // with 0 shows.
    EXPECT_THAT(engine.advance(5), testing::AllOf(testing::Gt(1), testing::Lt(10)));
    EXPECT_EQ(engine.advance(0), 0);
}

TEST_F(Time, AStepRunsInputThenActionsThenUpdatesThenTimersInTheOrderAsked) {
    node->scheduleOnce(&Diary::second, 0);
    node->scheduleOnce(&Diary::first, 0);
    node->scheduleUpdate();
    node->runAction(node->note("action"));
    node->setTouchEnabled(true);
    dispatcher().touchDown({1, 1});
    EXPECT_THAT(node->entries, IsEmpty());
    EXPECT_EQ(node->actionCount(), 1);
    step();
    EXPECT_THAT(node->entries, ElementsAre("touch", "action", "update", "second", "first"));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Time, AWaitAndATimerOfOneLengthEndTogetherEvenWhenStartedFromAnAction) {
    for (const auto& [length, steps] :
         {std::pair{0.0f, 1}, {0.1f, 6}, {0.35f, 21}, {0.57f, 35}, {11.12f, 668}}) {
        node->entries.clear();
        node->runAction(call([this, seconds = length] {
            node->scheduleOnce(&Diary::first, seconds);
            // Each half of 0.57 s is 17.1 steps. Rounding both up would give 36 and miss the
            // timer, which takes 35, so a sequence must hand the time left over to its next part.
            node->runAction(sequence(wait(seconds / 2), wait(seconds / 2), node->note("action")));
        }));
        // The first step runs the call, so a length of 6 steps ends in step 7.
        step(steps);
        EXPECT_THAT(node->entries, IsEmpty()) << length;
        step();
        EXPECT_THAT(node->entries, ElementsAre("action", "first")) << length;
    }
}

TEST_F(Time, APendingTimerKeepsItsFirstTimeAndARepeatCountGivesOneMoreRun) {
    node->scheduleOnce(&Diary::first, 0.5f);
    run(0.25f);
    // Changes nothing, as the same timer is still pending: it fires at 0.5 s.
    node->scheduleOnce(&Diary::first, 5);
    run(0.25f);
    EXPECT_THAT(node->entries, ElementsAre("first"));

    node->entries.clear();
    // A count of 44 gives 45 runs, at 1 s, 2 s and so on up to 45 s, so 44 are past at 44.99 s.
    node->schedule(&Diary::second, 1, 44, 1);
    run(44.99f);
    EXPECT_EQ(node->entries.size(), 44);
    run(10);
    EXPECT_EQ(node->entries.size(), 45);
}

TEST_F(Time, AFiringTimerMayAskForAndCancelTimers) {
    node->scheduleOnce(&Diary::again, 0);
    step(2);
    EXPECT_EQ(node->entries.size(), 2);
    node->schedule(&Diary::cancelBoth);
    node->schedule(&Diary::second);
    // In the first of these steps the third again fires, then cancelBoth, which stops second
    // although it is due in that step.
    step(5);
    EXPECT_THAT(node->entries, ElementsAre("again", "again", "again", "cancel"));
}

TEST_F(Time, EveryEaseEndsExactlyOnItsTarget) {
    using Ease = ActionRef (*)(ActionRef);
    for (const Ease eased :
         std::initializer_list<Ease>{easeSineOut, easeExponentialOut, easeBackOut, easeBounceOut,
                                     easeBounceInOut, [](ActionRef inner) { return easeElasticOut(inner); },
                                     [](ActionRef inner) { return easeOut(inner, 2); }}) {
        // Adding a rounded difference to such a start can miss the target by a hair, and the
        // checks below compare exactly.
        node->setPosition({0.1f, 1500.7f});
        node->setScale(0.3f);
        node->setRotation(350);
        node->runAction(eased(spawn(moveTo(0.37f, {3.3f, 0}), rotateTo(0.37f, 20),
                                    sequence(scaleTo(0.2f, 0.935f), scaleTo(0.17f, 1)))));
        run(0.36f);
        EXPECT_LT(node->y(), 100);
        run(0.02f);
        EXPECT_EQ(node->position(), (Vec2{3.3f, 0}));
        EXPECT_EQ(node->scale(), 1);
        EXPECT_EQ(node->rotation(), 20);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Time, MovesAndJumpsAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 0}, 50, 1));
    run(0.5f);
    // Both actions add their change for each step instead of setting a position, so they sum: 50
    // along, and the jump at its top of 50. The 7 added below survives for the same reason.
    EXPECT_LT(distance(node->position(), {50, 50}), 0.01f);
    node->setX(node->x() + 7);
    run(0.5f);
    EXPECT_LT(distance(node->position(), {107, 0}), 0.01f);
}

TEST_F(Time, AnActionStopsOnceWhetherItEndsIsPassedOrIsCutShort) {
    const auto watched = [&] { return make<Watched>(node, 0.5f); };
    node->runAction(
        sequence(watched(), node->note("next"), repeatForever(easeSineOut(spawn(watched(), wait(1))))));
    // The endless part starts at 0.5 s in rounds of 1 s, so at 1.75 s the second round's Watched
    // is still running and has to be stopped by the cut.
    run(1.75f);
    node->stopAllActions();
    run(1);
    EXPECT_THAT(node->entries, ElementsAre("start", "stop", "next", "start", "stop", "start", "stop"));
}

TEST_F(Time, RepeatsKeepExactTimeAndAnInstantBodyRunsOnceAStep) {
    // The body takes no time, so a repeat that filled up the step with it would never return.
    node->runAction(repeatForever(node->note("tick")));
    step(7);
    EXPECT_EQ(node->entries.size(), 7);

    node->stopAllActions();
    node->entries.clear();
    node->runAction(sequence(wait(0.1f), repeat(sequence(wait(0.07f), node->note("tick")), 4294967294)));
    // A round of 0.07 s is 4.2 steps, so tick 10000 is due at step 6 + 42000; rounding each round
    // up to 5 would take 50000.
    step(6 + 42000 - 1);
    EXPECT_EQ(node->entries.size(), 9999);
    step();
    EXPECT_EQ(node->entries.size(), 10000);
}

TEST_F(Time, ACallBackMayRemoveItsOwnNodeOrStopItsActions) {
    // The scene owns this node, so the pointer must not be used once the node has removed itself.
    Node* doomed = scene->addChild(make<Node>());
    doomed->runAction(
        repeat(spawn(sequence(removeSelf(), node->note("too late")), node->note("too late")), 3));
    doomed->runAction(node->note("too late"));
    // The call clears the very sequence it runs in; the action it adds afterwards must still run.
    node->runAction(sequence(call([this] {
                                 node->stopAllActions();
                                 node->runAction(node->note("fresh"));
                             }),
                             node->note("too late")));
    step(3);
    EXPECT_THAT(node->entries, ElementsAre("fresh"));
    EXPECT_EQ(scene->children().size(), 1);
}

}  // namespace
}  // namespace mira
