/*
 * Plays the title screen through taps, the back key and waits, and checks what a player would see
 * and hear, along with the calls made to the host. Each test gets a fresh player from the fixture,
 * and most sit out the intro first, as early input is ignored. Sharing goes through a picture in
 * the data folder, which one test reads back and another prevents from being written.
 */
#include <filesystem>

#include "engine/audio/Audio.h"
#include "player/Menus.h"
#include "support/Playing.h"

namespace mira {
namespace {

using engine::audio;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const HostCall kShare{"SaveImageAndroidJNI", {"Image_Save.png"}};

class Title : public Playing {
protected:
    // Counts the 5.4 seconds from the title's appearance, so that the splash before it doesn't use
    // them up.
    void sitOutIntro() {
        player.waitForScreen("MainScreen");
        player.wait(5.4);
    }
    std::string sharePicture() const { return player.dataFolder() + "Image_Save.png"; }
};

TEST_F(Title, IsDeafDuringItsIntroAndThenLeadsANewPlayerToTheFirstStory) {
    player.wait(4);
    player.tap(player.find("MS_play.png")->centre());
    player.back();
    player.wait(1);
    EXPECT_EQ(player.screen(), "MainScreen");
    EXPECT_THAT(player.hostCalls(), Not(Contains(HostCall{"getInstance"})));
    EXPECT_THAT(player.looping(), ElementsAre("main music.mp3"));

    menus::goToMap(player);
    menus::openStory(player, 1);
    EXPECT_THAT(player.screens(), ElementsAre("Story_view"));
    EXPECT_TRUE(player.sees("Story_view_Story_1.png"));
    EXPECT_THAT(player.looping(), ElementsAre("level music.mp3"));
}

TEST_F(Title, TheSoundSwitchesHoldAcrossScreens) {
    sitOutIntro();
    // The picture shows the present state, so tapping the "on" one switches off. This switch
    // governs the music alone.
    player.tap("Setting_soundon.png");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);
    player.tap("Setting_micon.png");

    menus::goToMap(player);
    player.tap("Setting_home.png");
    sitOutIntro();
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);

    player.tap("Setting_soundof.png");
    player.tap("Setting_micof.png");
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_TRUE(player.sees("Setting_soundon.png") && player.sees("Setting_micon.png"));
}

TEST_F(Title, SharesThePictureWithoutItsButtonsAndNotTwiceInARow) {
    sitOutIntro();
    const Vec2 play = player.find("MS_play.png")->centre();
    const engine::Image garden = *engine::Image::load("MS_BG.png");
    player.tap("Setting_share.png");
    player.wait(2);
    player.tap("Setting_share.png");
    EXPECT_THAT(player.hostCalls(), Contains(kShare).Times(1));
    EXPECT_TRUE(player.sees("MS_play.png"));

    const std::optional<engine::Image> shared = engine::Image::load(sharePicture());
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->width, 768);
    ASSERT_EQ(shared->height, 1024);
    // Points count up from the bottom, image rows down from the top: a y of 300 is row 724. The
    // background's row is scaled to its own height. A matching blue there means that the button
    // was left out.
    const int row = 1024 - int(play.y);
    EXPECT_NEAR(shared->at(int(play.x), row).b, garden.at(int(play.x), row * garden.height / 1024).b, 4);
}

TEST_F(Title, SharesNothingWhenThePictureCannotBeSaved) {
    sitOutIntro();
    // A folder of the same name stands in the file's way, so saving fails.
    std::filesystem::create_directory(sharePicture());
    player.tap("Setting_share.png");
    player.waitForInput();
    EXPECT_THAT(player.hostCalls(), Not(Contains(kShare)));
    EXPECT_TRUE(player.sees("MS_play.png") && player.sees("Setting_share.png"));
}

TEST_F(Title, MiraAndTheBackKeyAnswerOnceToAFlurry) {
    sitOutIntro();
    for (int i = 0; i < 3; ++i) {
        player.tap(player.find("character.json")->centre());
        player.back();
        player.wait(1);
    }
    EXPECT_EQ(player.timesHeard("Proposal_Laugh.mp3"), 1);
    EXPECT_THAT(player.hostCalls(), Contains(HostCall{"getInstance"}).Times(1));
}

}  // namespace
}  // namespace mira
