/*
 * Plays the whole game to take photos, leaf through the album and read what was stored. A photo
 * consists of a picture file and of entries in the settings, among them the count NumberOfPhotos,
 * and the tests damage either side to see how the album copes. After a photo the card flies away
 * with input off, so the next one has to wait for input. Where storage matters, a fresh Settings
 * object is read from the data folder, or the game is restarted.
 */
#include <filesystem>

#include "menus/AlbumView.h"
#include "player/Menus.h"
#include "support/Playing.h"

namespace mira {
namespace {

class Album : public Playing {
protected:
    /// Of the title screen, which serves as well as the party. Each is entered by the time its card shows.
    void takePhotos(int count) {
        for (int i = 0; i < count; ++i) {
            takePhoto();
            player.waitUntil("the photo's card", [&] { return player.sees("Album_Top_Frame.png"); });
        }
    }
    void takePhoto() {
        player.waitForScreen("MainScreen");
        player.waitForInput();
        AlbumView::CapturePhoto();
    }
    void openAlbum() {
        menus::goToMap(player);
        player.snap("map");
        player.tap("Album_1.png");
        player.snap("album");
    }
    // The counter and the photo are given separately, because a lost photo is replaced by another
    // while the counter keeps its number.
    void expectPage(const std::string& counter, int photo) {
        EXPECT_TRUE(player.sees(counter)) << counter;
        EXPECT_TRUE(player.sees(formatText("Album_Photo_%d.png", photo)))
            << "photo " << photo << " at " << counter;
    }
    std::string pathOf(int photo) const {
        return player.dataFolder() + formatText("Album_Photo_%d.png", photo);
    }
};

TEST_F(Album, HasNoButtonWithoutPhotos) {
    // A negative count must be treated like an empty album.
    player.driver().set("NumberOfPhotos", -3);
    menus::goToMap(player);
    EXPECT_FALSE(player.sees("Album_1.png"));
}

TEST_F(Album, APhotoIsSavedAndDatedAndFliesAwayWithInputOff) {
    takePhotos(1);
    // The settings must be fully written before the next line reads them again from the folder.
    settings().finishWriting();
    const Settings onDisk(player.dataFolder());
    EXPECT_EQ(onDisk.getInt("NumberOfPhotos"), 1);
    EXPECT_EQ(onDisk.getString("Album_Photo_1"), "Album_Photo_1.png");
    const std::string date = onDisk.getString("Album_Photo_1_Date");
    // The first two parts have no leading zero, and the year has four digits.
    EXPECT_THAT(date, testing::MatchesRegex("[1-9][0-9]?/[1-9][0-2]?/[0-9]{4}"));

    player.wait(0.5);
    player.snap("fly-away");
    EXPECT_TRUE(player.sees("Album_Top_Frame.png"));
    EXPECT_FALSE(player.isInputOn());
    // By 1.25 seconds the card has gone and input is back.
    player.wait(0.75);
    EXPECT_FALSE(player.sees("Album_Top_Frame.png"));
    EXPECT_TRUE(player.isInputOn());

    player.restart();
    openAlbum();
    // With a single photo, the next page is the same page.
    player.tap("Album_Next.png");
    expectPage("1 / 1", 1);
    EXPECT_TRUE(player.sees(date));
}

TEST_F(Album, LeafsRoundInBothDirectionsAndHidesTheMapUntilClosed) {
    takePhotos(3);
    openAlbum();
    expectPage("1 / 3", 1);
    player.tap("Album_Previous.png");
    expectPage("3 / 3", 3);
    player.tap("Album_Next.png");
    // Two steps from the last page lead over the first to the second.
    player.tap("Album_Next.png");
    expectPage("2 / 3", 2);

    player.tap("level1_current.png");
    player.tap("Setting_menu.png");
    player.wait(3);
    EXPECT_FALSE(player.sees("Album_Frame.png"));
    EXPECT_EQ(player.screen(), "LevelScreen");
}

TEST_F(Album, APhotoThatCannotBeSavedIsNotRecorded) {
    // A folder already stands at the photo's path, so the file cannot be written.
    std::filesystem::create_directory(pathOf(1));
    takePhoto();
    bool isCardSeen = false;
    // Looks while the player waits, so that even a card shown briefly is noticed.
    player.driver().watch([&] { isCardSeen = isCardSeen || player.sees("Album_Top_Frame.png"); });
    player.waitForInput();
    // The watcher refers to a local variable and must be gone before the test returns.
    player.driver().watch(nullptr);
    EXPECT_FALSE(isCardSeen);
    EXPECT_EQ(player.timesHeard("Camera Click.mp3"), 0);
    EXPECT_FALSE(settings().all().contains("NumberOfPhotos") || settings().all().contains("Album_Photo_1"));
}

// A phone may end a game in the background without a word, and a player may quit at once.
TEST_F(Album, APhotoTakenJustBeforeThePauseOrAQuitIsKeptOnce) {
    takePhoto();
    player.driver().background();
    // Read from disk while the game is still in the background: the photo must be stored by now,
    // not after the return.
    EXPECT_EQ(Settings(player.dataFolder()).getString("Album_Photo_1"), "Album_Photo_1.png");
    EXPECT_TRUE(Image::load(pathOf(1)));
    player.driver().foreground();
    player.waitFor("Album_Photo_1.png");
    player.snap("card after the pause");
    player.waitForInput();
    // Finishing the card after the return must not enter the photo a second time.
    EXPECT_EQ(player.timesHeard("Camera Click.mp3"), 1);
    EXPECT_EQ(settings().getInt("NumberOfPhotos"), 1);

    takePhoto();
    player.restart();
    openAlbum();
    // One page back from the first is the last, which is the photo taken just before the restart.
    player.tap("Album_Previous.png");
    expectPage("2 / 2", 2);
}

class DamagedAlbum : public Album {
    // Only the cut file is reported as missing; the deleted one is passed over silently.
    void TearDown() override { EXPECT_THAT(player.missing(), testing::ElementsAre(pathOf(3))); }
};

TEST_F(DamagedAlbum, LostAndDamagedPhotosAreCountedButNotShown) {
    takePhotos(3);
    std::filesystem::remove(pathOf(1));
    // The file still exists, but too little of it is left to decode.
    std::filesystem::resize_file(pathOf(3), 2000);
    openAlbum();
    // Page 1 has lost its photo and shows photo 2, as does page 3 below, while the counters still
    // count all three.
    expectPage("1 / 3", 2);
    player.tap("Album_Previous.png");
    expectPage("3 / 3", 2);
}

TEST_F(Album, CanBeLeafedThroughWhenEveryPhotoIsLost) {
    // A large count without any file: the search for a photo to show has to come to an end.
    player.driver().set("NumberOfPhotos", 999'999);
    openAlbum();
    player.tap("Album_Previous.png");
    EXPECT_TRUE(player.sees("999999 / 999999"));
    EXPECT_FALSE(player.sees("Album_Top_Frame.png"));
}

TEST_F(Album, ADamagedCountNeverCostsAPhoto) {
    takePhotos(1);
    // Below zero, at the limit where adding one would overflow, and of the wrong type.
    for (const Settings::Value& damaged : {Settings::Value{-1}, {INT_MAX}, {std::string("many")}}) {
        player.driver().set("NumberOfPhotos", damaged);
        takePhotos(1);
    }
    openAlbum();
    player.tap("Album_Previous.png");
    // One photo before the loop and one in each of its three rounds make four, so the damaged
    // counts were not trusted.
    expectPage("4 / 4", 4);
}

}  // namespace
}  // namespace mira
