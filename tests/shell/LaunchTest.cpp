/*
 * Checks what a launch leaves behind in the settings, the globals and the host calls, and how the
 * game bears being sent to the background. Tests of stored values either read the live settings or
 * open a second copy from the data folder, which shows what has reached the disk. Restarting the
 * same player gives the second launch, while the display test makes a player of its own for each
 * size.
 */
#include "engine/audio/Audio.h"
#include "shell/Common/Globals.h"
#include "shell/Language.h"
#include "support/Playing.h"

namespace mira {
namespace {

using engine::settings;
using testing::Contains;
using Launch = Playing;

TEST_F(Launch, TheFirstWritesANewPlayersDefaultsAndShowsTheSplashForASecond) {
    EXPECT_EQ(player.screen(), "SplashScreen");
    // Without this wait the copy opened next could read the folder before the defaults are in it.
    settings().finishWriting();
    const engine::Settings stored(player.dataFolder());
    using Value = engine::Settings::Value;
    const std::pair<std::string, Value> kNewPlayer[] = {
        {"IsAppFirstTime", true}, {"Coin_Count", 0},          {"Diamond_Score", 20},
        {"Level_Number", 1},      {"BandageUnlocked", false}, {"HighScore_Level1", 0},
        {"HighScore_Level4", 0},  {"IndicationValue1", 1},    {"IndicationValue6", 1},
        {"SpineResetData", 1000}, {"Scale_Ratio", 1.0f},      {"Ad_Gravity_Bottom", true},
    };
    for (const auto& [key, value] : kNewPlayer) {
        // Stops at a missing key and names it, before the lookup that relies on it.
        ASSERT_TRUE(stored.all().contains(key)) << key;
        EXPECT_EQ(stored.all().at(key), value) << key;
    }
    EXPECT_FALSE(stored.all().contains("SpineDataFlag_"));
    EXPECT_THAT(player.hostCalls(), Contains(HostCall{"setTrackerWithTrackingId", {"UA-41857302-7"}}));

    player.wait(0.98);
    EXPECT_EQ(player.screen(), "SplashScreen");
    player.wait(0.02);
    EXPECT_EQ(player.screen(), "MainScreen");
}

TEST_F(Launch, TheSecondKeepsProgressAndResetsTheBanner) {
    player.wait(0);
    // Each value differs from the first launch's default, so that keeping it and resetting it can
    // be told apart: 3 diamonds must not become 20 again, but 0.9 must become 1.
    player.driver().set("Coin_Count", 340);
    player.driver().set("Diamond_Score", 3);
    player.driver().set("Ad_Gravity_Bottom", false);
    player.driver().set("Scale_Ratio", 0.9f);
    player.restart();
    player.wait(0);

    EXPECT_EQ(player.coins(), 340);
    EXPECT_EQ(player.diamonds(), 3);
    EXPECT_TRUE(settings().getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1);
    EXPECT_TRUE(settings().all().contains("SpineDataFlag_"));
}

TEST_F(Launch, AStoredLanguageIsTakenButTextsAndTheHostStayEnglish) {
    // Set before the first wait, in time for the launch to take the language from them.
    player.driver().set("IsLocalAppLanguage", true);
    player.driver().set("MyMultiLanguageID", 19);
    player.driver().set("SpineResetData", 2147483647);  // Damaged, and must not hang.
    player.wait(0);

    EXPECT_EQ(LanguageID, 19);
    EXPECT_THAT(player.hostCalls(), Contains(HostCall{"call_multilang", {"13"}}));
    // Changed on purpose: looking up a text must put the stored 19 back, and still answer in
    // English.
    LanguageID = kEnglish;
    EXPECT_THAT(JovMultiLanguageString("Story One"), testing::HasSubstr("nose"));
    EXPECT_EQ(LanguageID, 19);
}

TEST_F(Launch, TheBackgroundHoldsTheClockAndTheSoundsUntilTheGameComesBack) {
    player.wait(0.5);
    player.driver().background();
    player.wait(3);
    EXPECT_EQ(player.screen(), "SplashScreen");
    player.driver().foreground();
    // 0.5 and 0.4 make 0.9 seconds, short of the splash's one second, because the 3 in the
    // background don't count. The next 0.2 pass it.
    player.wait(0.4);
    EXPECT_EQ(player.screen(), "SplashScreen");
    player.wait(0.2);
    EXPECT_EQ(player.screen(), "MainScreen");

    player.waitUntil("the title's music", [] { return !engine::audio().looping().empty(); });
    engine::audio().playEffect("Other button.mp3", true);
    player.driver().background();
    EXPECT_THAT(engine::audio().looping(), testing::IsEmpty());
    player.driver().foreground();
    EXPECT_THAT(engine::audio().looping(), testing::ElementsAre("main music.mp3", "Other button.mp3"));
}

TEST_F(Launch, WhatIsDueIsOnDiskBeforeTheGameGoesToTheBackground) {
    player.wait(0);
    const std::string large(std::size_t{8} << 20, 'm');
    settings().store("Album_Photo_1", large);
    // Nothing waits for the 8 MB to be written, so going to the background must do so itself.
    player.driver().background();
    EXPECT_EQ(engine::Settings(player.dataFolder()).getString("Album_Photo_1").size(), large.size());
}

TEST(NarrowDisplay, MovesTheMapsPlacesOnlyOnItsOwnSizes) {
    // 640 x 1136 and 1080 x 1920 have nearly the same shape, about 0.563, so the shift must depend
    // on the exact size and not on the ratio.
    for (const auto& [size, shift] : {std::pair{engine::Size{640, 1136}, 44},
                                      {engine::Size{1136, 640}, 44},
                                      {engine::Size{1080, 1920}, 0}}) {
        Player player({.size = size});
        player.wait(0);
        EXPECT_EQ(I5_Width, shift) << size.width;
        EXPECT_EQ(I5_Height, 44);
        EXPECT_EQ(BtnScaleY, 0.85f);
    }
}

}  // namespace
}  // namespace mira
