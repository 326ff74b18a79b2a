// The services that every screen leans on.
#include <climits>

#include "engine/core/Journal.h"
#include "shell/AndroidJNI.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/Reminder.h"
#include "shell/RoundFadeTransition.h"
#include "support/OnStage.h"

namespace mira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Shell = OnStage;

constexpr const char* kRing = "Common_Indication_Round.png";
constexpr const char* kHand = "Common_Indication_Hand.png";

TEST_F(Shell, ATextThatTheTableLacksIsItsOwnKey) {
    EXPECT_EQ(JovMultiLanguageString("Story One"), "Story One");
    // This time the key is in the table, but its list holds a single text and none for English, so
    // the key still comes back.
    towerPositions = Plist::load(
        writeFile("t.plist", "<plist><dict><key>No</key><array><string>Non</string></array></dict></plist>"));
    EXPECT_EQ(JovMultiLanguageString("No"), "No");
    EXPECT_EQ(JovMultiLanguageString("Yes   "), "Yes   ");
}

TEST_F(Shell, TheDevicesLanguageCodeGivesItsIndexOrEnglish) {
    // Codes must match exactly: capitals, a region suffix and an empty code all fall back to 13,
    // the index of English.
    for (const auto& [code, index] :
         {std::pair{"ad", 0}, {"fr", 19}, {"hr", 22}, {"zh", 54}, {"FR", 13}, {"fr_FR", 13}, {"", 13}}) {
        host.language = code;
        EXPECT_EQ(getCurrentLanguageID(), index) << code;
    }
}

TEST_F(Shell, TheWalletNeverGoesBelowZeroAndStoresGoodsWithTheirPrice) {
    wallet::addDiamonds(25);
    settings().finishWriting();
    // The diamonds would do, but the coin is lacking, so the whole purchase is refused and the
    // goods are not handed over.
    EXPECT_FALSE(wallet::buy({.coins = 1, .diamonds = 20}, [] { FAIL(); }));
    EXPECT_TRUE(wallet::buy({.diamonds = 20}, [&] {
        // Opens the folder afresh in the middle of the purchase. The disk must still hold 25, so
        // that a game ended here can't have paid without getting the goods.
        EXPECT_EQ(Settings(folder.path()).getInt("Diamond_Score"), 25) << "the price went to disk alone";
        settings().set("BandageUnlocked", true);
    }));
    settings().finishWriting();
    EXPECT_EQ(Settings(folder.path()).getInt("Diamond_Score"), 5);
    EXPECT_TRUE(Settings(folder.path()).getBool("BandageUnlocked"));

    // 5 less 9 stops at 0 instead of going to -4. At the other end, one coin more than INT_MAX
    // must not overflow into a negative count.
    wallet::addDiamonds(-9);
    EXPECT_EQ(settings().getInt("Diamond_Score"), 0);
    wallet::addCoins(INT_MAX);
    wallet::addCoins(1);
    EXPECT_EQ(wallet::coins(), INT_MAX);
}

TEST_F(Shell, ABannerSqueezesTheSceneTowardsItsTopOnce) {
    settings().set("Ad_Gravity_Bottom", true);
    // The number is picked out from among a space and words. 89 gives a ratio of 0.9: the scene
    // keeps 921.6 of its 1024 units below the fixed top, which puts its bottom at 102.4.
    AndroidJNI::ScaleMyView(" 89 percent");
    run(0.5f);
    EXPECT_FLOAT_EQ(scene->worldBox().top(), 1024);
    EXPECT_NEAR(scene->worldBox().bottom(), 102.4f, 0.01f);
    // The same size again must start no new action.
    AndroidJNI::ScaleMyView("89");
    EXPECT_FALSE(scene->hasActions());

    // Both ends of int and a number too long for it must leave a scene that can still be drawn.
    // The last one ends at a ratio of 0.01, not at zero or below.
    for (const char* extreme : {"2147483647", "-2147483648", "99999999999999999999999"}) {
        AndroidJNI::ScaleMyView(extreme);
        run(0.5f);
        engine.draw();
    }
    EXPECT_FLOAT_EQ(demoClass::GetAdScaleRatio(), 0.01f);
}

TEST_F(Shell, ADeepNodeIsHitByItsUnscaledSizeAndADirectChildByItsBox) {
    const Ref<Layer> popup = scene->addChild(make<Layer>());
    const Ref<Sprite> button = createSprite(popup, kRing, {300, 300});
    button->setScale(2);
    // The ring reaches 100 units from its centre, or 200 at twice the size. As a child of the
    // popup it is hit out to 500, but measured from the scene, its grandparent, only out to 400.
    EXPECT_TRUE(isObjectIntersect({500, 300}, button, popup));
    EXPECT_FALSE(isObjectIntersect({401, 300}, button, scene));
    EXPECT_TRUE(isObjectIntersect({400, 300}, button, scene));
}

TEST_F(Shell, AnImageChangesAsItsActionEndsEvenIfItsSequenceIsCutShort) {
    const Ref<Sprite> sprite = createSprite(scene, kRing, {});
    std::string seenByCallBack;
    sprite->runAction(
        sequence(ImageChangeAction::create(kHand, 0.5f), call([&] { seenByCallBack = sprite->image(); })));
    // Half a second is 30 steps. The image must hold for 29 and change on the 30th, early enough
    // for the call that follows in the sequence to see it.
    step(29);
    EXPECT_EQ(sprite->image(), kRing);
    step();
    EXPECT_EQ(seenByCallBack, kHand);

    // Stopping everything comes first because it leaves the hand in place, so the ring seen in the
    // second pass is a real change. Stopped by its tag at 0.2 seconds, the sequence still changes
    // the image by 0.55.
    for (const bool stopsAll : {true, false}) {
        sprite->runAction(tagged(1, sequence(ImageChangeAction::create(kRing, 0.5f), hide())));
        run(0.2f);
        stopsAll ? sprite->stopAllActions() : sprite->stopActionByTag(1);
        run(0.35f);
        EXPECT_EQ(sprite->image(), stopsAll ? kHand : kRing);
    }
}

TEST_F(Shell, ASoundActionsLoopEndsWithTheActionOrItsScene) {
    scene->runAction(sequence(SoundAction::create("Other button.mp3", 1.64f, true), wait(1),
                              SoundAction::create("Other button.mp3", 9, true)));
    run(1.6f);
    EXPECT_THAT(audio().looping(), ElementsAre("Other button.mp3"));
    run(0.1f);
    EXPECT_THAT(audio().looping(), IsEmpty());
    // The second loop starts after the one-second wait and would last 9 seconds, so it is still
    // playing when its scene is replaced.
    run(2);
    director().replaceScene(make<Scene>());
    step();
    EXPECT_THAT(audio().looping(), IsEmpty());
}

TEST_F(Shell, TheIrisHidesTheSwapAndGivesInputBack) {
    constexpr Color kOld{255, 0, 0};
    constexpr Color kNew{0, 255, 0};
    scene->addChild(make<ColorLayer>(kOld));
    const Ref<Scene> next = make<Scene>();
    next->addChild(make<ColorLayer>(kNew));
    director().replaceScene(RoundFadeTransition::create(1.5f, next));
    step();
    EXPECT_EQ(pixelAt({0, 0}), kOld);
    // The 1.5 seconds are 90 steps, half to close and half to open. After 45 the centre still
    // shows the old scene, and on the next step the new one, while the corner is yet to be
    // uncovered.
    step(44);
    EXPECT_EQ(pixelAt(kWindowCentre), kOld);
    step();
    EXPECT_EQ(pixelAt(kWindowCentre), kNew);
    EXPECT_NE(pixelAt({0, 0}), kNew);
    EXPECT_FALSE(dispatcher().isEnabled());
    step(46);
    EXPECT_EQ(pixelAt({0, 0}), kNew);
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(Shell, TheArrowComesAfterItsDelayBobsAndCanBeCalledOff) {
    const Ref<HintAnimation> hints = scene->addChild(HintAnimation::create());
    const Node* arrow = hints->children().back();
    hints->ShowArrowHint({300, 400}, 90, 0.5f, Bounce::Down);
    run(0.4f);
    // The arrow is parked at this far-off point whenever it is not shown.
    EXPECT_EQ(arrow->position(), (Vec2{10000, 10000}));
    // Long after its delay the arrow is still in motion, here 15 units below the point it was
    // given.
    run(100.6f);
    EXPECT_EQ(arrow->position(), (Vec2{300, 385}));

    hints->ShowArrowHint({1, 1}, 0, 0.5f, Bounce::Up);
    // Called within the half-second delay, so this must cancel a showing that has not begun.
    hints->HideArrowHint();
    run(1);
    EXPECT_EQ(arrow->position(), (Vec2{10000, 10000}));
}

TEST_F(Shell, AWantsCueComesBackAfterEachStillnessAndItsLineOnceWhateverIsTouched) {
    journal().open();
    const Ref<Node> level = scene->addChild(make<Node>());
    int cues = 0;
    remind(*level, {.cue = [&] { ++cues; }, .line = "Oh ice bag.mp3"});

    run(Reminder::kCueSeconds - 0.1f);
    EXPECT_EQ(cues, 0);
    run(0.2f);
    EXPECT_EQ(cues, 1) << "still for as long as a cue waits";
    run(Reminder::kCueSeconds);
    EXPECT_EQ(cues, 2) << "and again, in case a touch had ended it";

    // A touch that finishes nothing starts the stillness again; a finger held down is not still.
    dispatcher().touchDown({10, 10});
    // Twice the waiting time passes with the finger down and brings no cue. The count begins anew
    // once it is lifted.
    run(Reminder::kCueSeconds * 2);
    EXPECT_EQ(cues, 2);
    dispatcher().touchUp({10, 10});
    run(Reminder::kCueSeconds + 0.1f);
    EXPECT_EQ(cues, 3);

    // Nor does it count while input is off.
    dispatcher().setEnabled(false);
    run(Reminder::kLineSeconds);
    EXPECT_EQ(cues, 3);
    EXPECT_THAT(journal().takePage().sounds, IsEmpty());
    dispatcher().setEnabled(true);
    run(Reminder::kLineSeconds + 0.1f);
    EXPECT_EQ(cues, 6);
    run(Reminder::kLineSeconds * 2);
    EXPECT_THAT(journal().takePage().sounds, ElementsAre("Oh ice bag.mp3"))
        << "once a stillness, never nagging";
}

TEST_F(Shell, TheNewestWantIsRemindedOfAndTheOlderOnceTheNewerIsDoneOrGone) {
    const Ref<Node> level = scene->addChild(make<Node>());
    const Ref<Node> board = scene->addChild(make<Node>());
    std::vector<std::string> cued;
    remind(*level, {.cue = [&] { cued.push_back("tool"); }});
    remind(*board, {.cue = [&] { cued.push_back("OK"); }});
    // The level moves on under the board, and keeps its place below it.
    remind(*level, {.cue = [&] { cued.push_back("next tool"); }});
    run(Reminder::kCueSeconds + 0.1f);
    forget(*board);
    run(Reminder::kCueSeconds + 0.1f);
    remind(*board, {.cue = [&] { cued.push_back("OK"); }});
    // Removing a node takes its want along, with no call to forget it.
    board->removeFromParent();
    run(Reminder::kCueSeconds + 0.1f);
    forget(*level);
    run(Reminder::kCueSeconds * 3);
    EXPECT_THAT(cued, ElementsAre("OK", "next tool", "next tool"));

    // A popup inside the level stays before it, though the level asks only once the popup is open.
    forget(*level);
    const Ref<Node> popup = level->addChild(make<Node>());
    remind(*popup, {.cue = [&] { cued.push_back("popup"); }});
    // The level asks last here, yet its own child keeps precedence, unlike two nodes side by side.
    remind(*level, {.cue = [&] { cued.push_back("level under the popup"); }});
    run(Reminder::kCueSeconds + 0.1f);
    EXPECT_EQ(cued.back(), "popup");
    popup->removeFromParent();

    // Held back by a popup over it, the want doesn't count the stillness, and speaks no line under it.
    journal().open();
    bool isCovered = true;
    remind(*level, {.cue = [&] { cued.push_back("covered"); },
                    .line = "Oh ice bag.mp3",
                    .waits = [&] { return isCovered; }});
    // Long enough for both cue and line if the time counted. After uncovering, a full cue's wait
    // must pass again.
    run(Reminder::kLineSeconds * 2);
    isCovered = false;
    run(Reminder::kCueSeconds - 0.1f);
    EXPECT_EQ(cued.back(), "popup") << "nothing while covered";
    EXPECT_THAT(journal().takePage().sounds, IsEmpty());
    run(0.2f);
    EXPECT_EQ(cued.back(), "covered");
}

TEST_F(Shell, ASecondBurstAskedForMeanwhileTakesTheFirstOnesTime) {
    const Ref<ParticleSetup> bursts = scene->addChild(ParticleSetup::create());
    bursts->ResetParticle(true, {}, 0.5f);
    // The later request brings its place but not its 3 seconds: the burst appears at 0.5. The run
    // of 5 seconds then shows that no second one follows.
    bursts->ResetParticle(false, {100, 200}, 3);
    run(0.5f);
    ASSERT_EQ(bursts->children().size(), 1);
    EXPECT_EQ(bursts->children()[0]->position(), (Vec2{100, 200}));
    run(5);
    EXPECT_EQ(bursts->children().size(), 1);
}

}  // namespace
}  // namespace mira
