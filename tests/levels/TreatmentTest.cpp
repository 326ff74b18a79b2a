/*
 * Plays a bare level and a bandage chooser through simulated touches and stepped time, and checks
 * what they pay, say and choose. The level fixture records each accepted reward in a list, so both
 * the amount and the number of payments can be checked. The popup tests open one popup after
 * another over the same level and watch the flags ispopupopen and ispopupopen_level, which tell
 * whether something is in the way. The chooser tests run the same page turns on two looks that
 * share their touch positions.
 */
#include "engine/core/Journal.h"
#include "levels/treatment/BandageChooser.h"
#include "levels/treatment/TreatmentScreen.h"
#include "support/OnStage.h"

namespace mira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr RewardRow kRows[] = {
    {.picture = {"PV_Hand.png", {204, 765}}, .coins = 10, .percent = 20},
    {.picture = {"PV_Hand.png", {514, 767}}, .coins = 200, .percent = 30},
    {.picture = {"PV_Hand.png", {196, 587}}, .coins = 3000, .percent = 50},
};

/// A level that never locks input, so that the board alone has to keep order.
class BareLevel : public Creatable<BareLevel, TreatmentScreen> {
public:
    using TreatmentScreen::bar;
    using TreatmentScreen::remindOfStep;
    using TreatmentScreen::stepDone;

    // Rows 0 and 2 are finished, so a full count pays 10 + 3000 = 3010; the 200 of row 1 is left
    // out.
    Reward offer{.rows = kRows, .finished = {0, 2}, .pace = {}};
    std::vector<int> payments;

private:
    void init() override {
        createFrame({.barZ = 1, .popupZ = 2});
        createPopups();
        openForPlay();
    }
    Reward reward(bool) override { return offer; }
    void onRewardAccepted(int coins, Pressed) override { payments.push_back(coins); }
    void onPlayTouch(Vec2) override {}
    void lockInput(float) override {}
};

class Treatment : public OnStage {
protected:
    // The level is a member, so it is already in the scene when this body lets time pass.
    Treatment() { run(1.1f); }

    // While no OK button exists this touches kNowhere, so it may be called before the board is up.
    void tapOk() {
        const Vec2 ok = centreOf("common_OK.png", *scene);
        dispatcher().touchDown(ok);
        dispatcher().touchUp(ok);
        step(2);
    }

    /// Of the first picture of that name under the node; the board moves its button to fit its cards.
    static Vec2 centreOf(const std::string& image, const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->image() == image) return sprite->worldBox().centre();
        // Depth first and in child order, so the first match in the tree wins.
        for (const Ref<Node>& child : node.children()) {
            const Vec2 found = centreOf(image, *child);
            if (found != kNowhere) return found;
        }
        return kNowhere;
    }
    // Stands for "not found", so a picture centred exactly here would be passed over.
    static constexpr Vec2 kNowhere{-1, -1};

    void hammer(float seconds) {
        // Each tapOk takes two steps, hence the halving: at 60 steps a second, two seconds would
        // make 60 taps.
        for (int i = 0; i < int(seconds * kStepsPerSecond / 2); ++i) {
            tapOk();
            // Pressed only while the board is up, to show that neither OK nor the back key can cut
            // the count short.
            if (ispopupopen) dispatcher().backKey();
        }
    }

    Ref<BareLevel> level = scene->addChild(BareLevel::create());
};

TEST_F(Treatment, ABoardGivesItsCoinsOnceAndOnlyWhenAllHaveLanded) {
    level->CallReward();
    // Stops a tenth of a second before the count ends, when nothing may have been paid yet.
    hammer(level->offer.countSeconds() - 0.1f);
    EXPECT_THAT(level->payments, IsEmpty());
    hammer(2);
    // Exactly one entry: the many taps of the last two seconds must not pay a second time.
    EXPECT_THAT(level->payments, ElementsAre(3010));
    EXPECT_FALSE(ispopupopen);
}

TEST_F(Treatment, ACountThatIsLeftEarlyStopsAndAddsNothingToTheNext) {
    level->offer.pace.canLeaveEarly = true;
    level->CallReward();
    // Time enough for the 10 of row 0 to land but not for the 3000 of row 2.
    run(1.7f);
    tapOk();
    level->offer.finished = {1};
    level->CallReward();
    run(5);
    tapOk();
    // The first board pays only the 10 that had landed, the second only row 1. A count that ran on
    // after the first tap would show up in the second sum.
    EXPECT_THAT(level->payments, ElementsAre(10, 200));
}

TEST_F(Treatment, AStageThatEndsUnderTheLeaveQuestionCanStillBeAccepted) {
    level->bar().toggleLeavePopup();
    run(0.5f);
    // The board comes up while the leave question is still open; its OK must be reachable, and the
    // question's flag must be down afterwards.
    level->CallReward();
    run(5);
    tapOk();
    EXPECT_THAT(level->payments, ElementsAre(3010));
    EXPECT_FALSE(ispopupopen_level);
}

TEST_F(Treatment, ThePopupFlagGoesWithTheLevel) {
    level->CallReward();
    // The board is never accepted here. The flag is read after the level has gone, so leaving the
    // scene has to lower it.
    director().replaceScene(make<Scene>());
    step(2);
    EXPECT_FALSE(ispopupopen);
}

// The opener is a plain function pointer, so the lambdas in the table can capture nothing and get
// the level as an argument.
struct PopupCase {
    const char* name;
    void (*open)(BareLevel& level);
};

// GoogleTest finds this by argument type and prints the name in failure messages instead of raw
// bytes.
void PrintTo(const PopupCase& popup, std::ostream* out) { *out << popup.name; }

void tap(Vec2 point) {
    dispatcher().touchDown(point);
    dispatcher().touchUp(point);
}

// The first entry must stay the tools board, because a later test opens it by its index.
constexpr PopupCase kPopups[] = {
    {"the tools board",
     [](BareLevel&) {
         tap({66, 800 + 2 * I5_Height});
     }},
    {"the skip question",
     [](BareLevel&) {
         tap({716, 967 + 2 * I5_Height});
     }},
    {"the leave question", [](BareLevel& level) { level.bar().toggleLeavePopup(); }},
    {"the reward board", [](BareLevel& level) { level.CallReward(); }},
    {"the exchange",
     [](BareLevel&) {
         tap({319, 962 + 2 * I5_Height});
     }},
    {"the hub",
     [](BareLevel&) {
         which_level = 1;  // Over a level it opens over the level.
         tap({615, 962 + 2 * I5_Height});
     }},
};

class PopupOverTheLevel : public Treatment, public testing::WithParamInterface<PopupCase> {};

// The level's own cue waits while a popup is in the way; its line has to wait as well.
TEST_P(PopupOverTheLevel, HoldsBackTheLevelsCueAndLineAndGivesThemBackOnClosing) {
    journal().open();
    int cues = 0;
    level->remindOfStep({.cue = [&] { ++cues; }, .line = "Oh ice bag.mp3"});
    GetParam().open(*level);
    // Long enough for the line to have been spoken if no popup were in the way.
    run(Reminder::kLineSeconds + 3);  // The exchange locks input as it opens.
    EXPECT_EQ(cues, 0);
    EXPECT_THAT(journal().takePage().sounds, testing::Not(testing::Contains("Oh ice bag.mp3")));

    dispatcher().backKey();
    run(1);
    // Which of the two flags is raised depends on the popup, so both must be down before the wait
    // for the cue means anything.
    ASSERT_FALSE(ispopupopen || ispopupopen_level) << "the back key closes it";
    run(Reminder::kCueSeconds);
    // Exactly one: the cue held back is given after closing, and not once more for the time it
    // waited.
    EXPECT_EQ(cues, 1);
}

// As when a tool slides in while the child looks at the tools board: at the very start of the level, and
// after a step that was done.
TEST_F(Treatment, AStepThatBeginsUnderAnOpenBoardWaitsForIt) {
    journal().open();
    for (const bool isAfterAStep : {false, true}) {
        if (isAfterAStep) {
            level->remindOfStep({.line = "Its xray time.mp3"});
            // Ends the earlier step, so that the board opens between two steps.
            level->stepDone();
        }
        // Here the board is open before the reminder is set, the reverse of the test above.
        kPopups[0].open(*level);
        run(1);
        level->remindOfStep({.line = "Oh ice bag.mp3"});
        run(Reminder::kLineSeconds + 1);
        EXPECT_THAT(journal().takePage().sounds, testing::Not(testing::Contains("Oh ice bag.mp3")))
            << (isAfterAStep ? "after a step" : "at the start");
        // Closes the board so that the next round starts without one.
        dispatcher().backKey();
        run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, PopupOverTheLevel, testing::ValuesIn(kPopups), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows no spaces in test names, so "the tools board" becomes "thetoolsboard". The
    // cast matters because isalnum is undefined for negative values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

constexpr BandageChooserLook kHidingLook{
    .panel = "phase2_bandage_panel.png",
    .panelAt = {384, 292},
    .nextButton = "phase_2_btn_next.png",
    .nextAt = {726, 292},
    .previousButton = "phase_2_btn_next.png",
    .previousAt = {60, 292},
    .isPreviousMirrored = true,
    .design = "phase2_Panel_Bandage_%d.png",
    .places = {{{200, 280}, {384, 280}, {568, 280}}},
    .pageSound = "",
    .choiceSound = "",
    .openSeconds = 0.5f,
};
// A copy with three flags turned on. Buttons and places stay equal, which lets the fixture use the
// positions of kHidingLook for both looks.
constexpr BandageChooserLook kGreyingLook = [] {
    BandageChooserLook look = kHidingLook;
    look.greysSpentButton = look.pulsesButton = look.pulsesChoice = true;
    return look;
}();

struct ChooserCase {
    const char* name;
    const BandageChooserLook* look;
};

void PrintTo(const ChooserCase& chooser, std::ostream* out) { *out << chooser.name; }

class Chooser : public OnStage, public testing::WithParamInterface<ChooserCase> {
protected:
    /// The design chosen by a touch on the first, second or third place of the page, or 0.
    int choose(int place) {
        const std::optional<BandageChooser::Choice> choice = chooser->touch(kHidingLook.places[place]);
        return choice ? choice->design : 0;
    }
    void pressNext() { turn(kHidingLook.nextAt); }
    void pressPrevious() { turn(kHidingLook.previousAt); }
    void turn(Vec2 button) {
        // A touch on a button must not count as a choice. The second that follows outlasts the
        // half second of opening, so the page is ready for touches.
        EXPECT_FALSE(chooser->touch(button));
        run(1);
    }

    Ref<BandageChooser> chooser = scene->addChild(make<BandageChooser>(*GetParam().look));
};

TEST_P(Chooser, ShowsThreeDesignsAPageAndTurnsOnlyWhereThereIsAPage) {
    EXPECT_EQ(choose(0), 0) << "closed";
    chooser->open();
    EXPECT_EQ(choose(0), 0) << "still opening";
    run(1);
    // There is no page before the first, so design 1 must still be in the first place.
    pressPrevious();
    EXPECT_EQ(choose(0), 1);

    pressNext();
    // With three designs a page, the middle of the second page is 3 + 2 = 5.
    EXPECT_EQ(choose(1), 5);
    pressNext();
    // One press more than there are pages. It must not be remembered, or the single step back
    // below would not reach design 4 on page two.
    pressNext();
    EXPECT_EQ(choose(2), 9);
    pressPrevious();
    EXPECT_EQ(choose(0), 4);

    chooser->close();
    // Touches are refused at once, without waiting for the closing to finish.
    EXPECT_EQ(choose(0), 0);
    chooser->open();
    run(1);
    EXPECT_EQ(choose(0), 1) << "a chooser opens on its first page";
}

INSTANTIATE_TEST_SUITE_P(, Chooser,
                         testing::Values(ChooserCase{"hiding", &kHidingLook},
                                         ChooserCase{"greying", &kGreyingLook}));

}  // namespace
}  // namespace mira
