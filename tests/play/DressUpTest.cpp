/*
 * Plays the dressing-up level by touch and reads the outcome from Mira's skeleton: the slots that
 * show are what she wears, and her animation is what she is doing. The fixture starts level 6
 * before each test, and the helpers pick out the slots of one family of clothes. The photo is
 * tested by comparing points of the saved picture with the screen before the tap and with the
 * empty room. Other tests cover the tabs, the hints, the back key and the album after a restart.
 */
#include <algorithm>
#include <ranges>
#include <string_view>

#include "player/DressUpWalkthrough.h"
#include "player/Menus.h"
#include "player/Pulses.h"
#include "support/Playing.h"

namespace mira {
namespace {

using namespace dressup;
using engine::Image;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

constexpr const char* kMira = "Dressup_View_Final_for_ani.json";
constexpr const char* kCamera = "Common_camera.png";
constexpr const char* kQuestion = "Common_Skip_panel.png";
// Matched anywhere in a slot's name, so that sleeves count too: Left_Arm_Dress_2 belongs to a top,
// yet holds the word Dress.
constexpr const char* kClothes = "Dress|Shirt|Trouser";

/// Whether the name holds any of the words, which are parted by '|'.
bool holdsAny(std::string_view name, std::string_view words) {
    // The match minds capitals, which is why callers ask for both Hair and hair: Hair_3 holds the
    // first, Back_hair_3 the second.
    return std::ranges::any_of(std::views::split(words, '|'), [&](const auto word) {
        return name.find(std::string_view(word.begin(), word.end())) != std::string_view::npos;
    });
}

/// What shows after an item is put on, with the tabs gone through in order.
Names slotsAfter(Tab tab, int item) {
    const std::string n = std::to_string(item);
    switch (tab) {
        case Dresses: return item == 1 ? Names{"Dress_1", "Dress_1_back"} : Names{"Dress_" + n};
        case Tops:
            // Tops 3, 4, 7 and 8 have no sleeves of their own. The trousers are the plain ones,
            // because the tab of dresses came before and no bottom has been chosen yet.
            if (item % 4 == 3 || item % 4 == 0) return {"Shirt_" + n, "Default_Trouser"};
            return {"Shirt_" + n, "Left_Arm_Dress_" + n, "Right_Arm_Dress_" + n, "Default_Trouser"};
        // Shirt_8 is the last top put on by the tab before, and it stays while the bottoms change.
        case Bottoms: return {"Trouser_" + n, "Shirt_8"};
        case Shoes: return {"Shoes_" + n};
        case Hair: return {"Hair_" + n, "Back_hair_" + n};
    }
    return {};
}

class Dressing : public Playing {
protected:
    void SetUp() override { menus::startLevel(player, 6); }

    SeenNode mira() { return player.find(kMira).value(); }

    Names worn(const char* family = kClothes) {
        Names slots = mira().slots;
        std::erase_if(slots, [&](const std::string& slot) { return !holdsAny(slot, family); });
        return slots;
    }

    // Adds up the whole set of lines, so a test need not know which of them was spoken.
    int praiseHeard() {
        int times = 0;
        for (const char* line : {"BEAUTIFUL", "NICE 1", "I LOVE THIS ", "WONDERFUL", "WOW", "PERFECT"}) {
            times += player.timesHeard(std::string(line) + ".mp3");
        }
        return times;
    }
};

/// The share of points at which boxes in two pictures of the whole window plainly differ.
double difference(const Image& one, Rect box, const Image& other, Rect otherBox) {
    // The grid gives 30 by 30, or 900, points. Point 31 is column 1 of row 1, and the half added
    // takes the middle of its cell.
    constexpr int kGrid = 30;
    const auto sample = [](const Image& picture, Rect within, int point) {
        const float x = (within.left() + within.width * (point % kGrid + 0.5f) / kGrid) / 768;
        // Boxes measure y upwards from the bottom of a 768 by 1024 window, while the picture's
        // rows run downwards, hence the flip. Working in shares of the window lets the picture
        // have any resolution.
        const float y = 1 - (within.bottom() + within.height * (point / kGrid + 0.5f) / kGrid) / 1024;
        return picture.at(int(x * picture.width), int(y * picture.height));
    };
    int differing = 0;
    for (int point = 0; point < kGrid * kGrid; ++point) {
        const auto a = sample(one, box, point);
        const auto b = sample(other, otherBox, point);
        // The three channels are summed, so a shift of 20 in each makes 60 and still counts as the
        // same, while 21 in each makes 63 and differs.
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    return double(differing) / (kGrid * kGrid);
}

double difference(const Image& one, const Image& other, Rect box) { return difference(one, box, other, box); }

TEST_F(Dressing, EachOfTheFortyThumbsPutsOnItsItem) {
    EXPECT_THAT(worn("Dress|Shirt|Trouser|Shoes|Hair|hair"),
                UnorderedElementsAre("Default_Dress", "Default_Dress_Left_Arm", "Default_Dress_right_Arm",
                                     "Default_Shoes", "Default_hair", "Default_hair_part"));
    // The order of the tabs matters, as slotsAfter expects what the tab before has left on her.
    for (const Tab tab : {Dresses, Tops, Bottoms, Shoes, Hair}) {
        const char* family = tab == Shoes ? "Shoes" : tab == Hair ? "Hair|hair" : kClothes;
        for (int item = 1; item <= 8; ++item) {
            putOn(player, tab, item);
            EXPECT_THAT(worn(family), UnorderedElementsAreArray(slotsAfter(tab, item))) << thumbOf(tab, item);
            player.wait(2.2);
            player.snap(thumbOf(tab, item));
        }
    }
    EXPECT_THAT(mira().slots, IsSupersetOf({"Shirt_8", "Trouser_8", "Shoes_8", "Hair_8"}));
}

TEST_F(Dressing, ATapNearAThumbsCornerPicksThatItemEvenBesideAWobblingOne) {
    for (const Tab tab : {Dresses, Tops, Bottoms, Shoes, Hair}) {
        const char* family = tab == Shoes ? "Shoes" : tab == Hair ? "Hair|hair" : kClothes;
        for (const Vec2 corner : {Vec2{0.1f, 0.05f}, Vec2{0.9f, 0.95f}, Vec2{0.1f, 0.95f}}) {
            for (int item = 1; item <= 8; ++item) {
                // Browsing may turn the page, so the box is taken afresh for each item and the tap
                // is worked out from where the thumb now stands.
                const Rect box = browseTo(player, tab, item).box;
                // The one above was put on last, and swings its corners towards this one.
                player.wait(1);
                // Corners are shares of the box from its lower left: 0.9 and 0.95 lie near the
                // upper right.
                player.tap(Vec2{box.left() + corner.x * box.width, box.bottom() + corner.y * box.height});
                EXPECT_THAT(worn(family), UnorderedElementsAreArray(slotsAfter(tab, item)))
                    << thumbOf(tab, item) << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

TEST_F(Dressing, WhatWasTakenOffCanBePutOnAgain) {
    putOn(player, Dresses, 3);
    putOn(player, Bottoms, 4);
    EXPECT_THAT(worn(), UnorderedElementsAre("Default_Shirt", "Trouser_4"));
    putOn(player, Tops, 3);
    putOn(player, Dresses, 3);
    EXPECT_THAT(worn(), ElementsAre("Dress_3"));
    // The dress had taken off both the top and Trouser_4. The top brings back the chosen trousers,
    // not the plain ones.
    putOn(player, Tops, 3);
    EXPECT_THAT(worn(), UnorderedElementsAre("Shirt_3", "Trouser_4"));

    // What she has on wobbles, and ignores taps.
    player.forget();
    player.wait(0.8);
    const SeenNode top = player.find(thumbOf(Tops, 3)).value();
    // A tilted x axis shows that the thumb is turned at this moment. Upright thumbs have 0 there,
    // as the one checked at the end does.
    EXPECT_NE(top.toWindow.xAxis.y, 0);
    player.tap(top.centre());
    EXPECT_EQ(player.timesHeard("Tap Button.mp3"), 0);
    EXPECT_EQ(browseTo(player, Dresses, 3).toWindow.xAxis.y, 0);
}

TEST_F(Dressing, ATabSlidesInAtItsFirstPageAndIsIntroduced) {
    const Vec2 camera = player.waitFor(kCamera).centre();
    browseTo(player, Dresses, 5);
    player.tap("DV_Down.png");
    EXPECT_TRUE(player.sees(thumbOf(Dresses, 5))) << "the dimmed arrow does nothing";

    player.tap("DV_MainTh4.png");
    EXPECT_EQ(player.timesHeard("It's time to select the shoes.mp3"), 1);
    player.tap(camera);
    EXPECT_TRUE(player.sees(kCamera)) << "taps wait for the panel";
    EXPECT_FALSE(player.sees(thumbOf(Shoes, 1)));
    player.wait(1);
    for (int item = 1; item <= 8; ++item) {
        // A page holds four thumbs, so items 1 to 4 show and 5 to 8 wait on the second page.
        EXPECT_EQ(player.sees(thumbOf(Shoes, item)), item <= 4);
        EXPECT_FALSE(player.sees(thumbOf(Dresses, item)));
    }
    EXPECT_EQ(player.find("DV_Up.png").value().opacity, 150);
    EXPECT_TRUE(player.sees("DV_MainTh_S4.png"));
}

TEST_F(Dressing, MiraShowsOffThenLaughsAndPraiseFillsTheGaps) {
    putOn(player, Dresses, 1);
    EXPECT_EQ(mira().animation, "Dress_Wear");
    // Put on while she still shows off the first dress, so the routine isn't begun again: its
    // sound is counted once below, and no praise is spoken over it.
    putOn(player, Dresses, 2);
    player.waitUntil("her laugh", [&] { return mira().animation == "Laugh"; });
    EXPECT_EQ(player.timesHeard("Dress_Wear.mp3"), 1);
    EXPECT_EQ(praiseHeard(), 0);

    player.wait(0.1);
    putOn(player, Dresses, 3);
    EXPECT_EQ(mira().animation, "Laugh");
    EXPECT_EQ(praiseHeard(), 1);
    // Either recording may go with the laugh, so the two counts are added. The third dress must
    // not have started another.
    EXPECT_EQ(player.timesHeard("Laugh.mp3") + player.timesHeard("Girl_Laugh.mp3"), 1);

    const std::pair<Tab, std::string> routines[] = {
        {Tops, "Top_Dress_Wear"}, {Bottoms, "Trouser_wear"}, {Shoes, "Shoes_Wear"}, {Hair, "Hair_Apply"}};
    for (const auto& [tab, animation] : routines) {
        // Each routine needs her at rest. An item put on in the middle of a laugh earns praise and
        // leaves her animation as it is.
        player.waitUntil("her to rest", [&] { return mira().animation == "Idle_EB"; });
        putOn(player, tab, 1);
        EXPECT_EQ(mira().animation, animation);
        EXPECT_EQ(player.timesHeard(animation + ".mp3"), 1);
    }
}

TEST_F(Dressing, WhileTheChildIsStillTheWardrobeAsksForWhatSheStillNeedsAndThenForThePhoto) {
    constexpr double kStillness = 4.5;
    const auto tab = [](Tab tab) { return "DV_MainTh" + std::to_string(int(tab)) + ".png"; };
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, "DV_cloth_hanger.png")) << "a dress, to begin with";

    // A dress does for a top and a bottom.
    putOn(player, Dresses, 2);
    player.wait(kStillness);
    EXPECT_FALSE(isPulsing(player, "DV_cloth_hanger.png"));
    EXPECT_TRUE(isPulsing(player, tab(Shoes)));
    putOn(player, Shoes, 1);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, tab(Hair)));
    EXPECT_FALSE(isPulsing(player, tab(Shoes)));
    putOn(player, Hair, 3);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, kCamera)) << "she is ready";

    // A top takes the dress off, and leaves her in plain trousers.
    putOn(player, Tops, 2);
    player.wait(kStillness);
    EXPECT_TRUE(isPulsing(player, tab(Bottoms)));
    EXPECT_FALSE(isPulsing(player, kCamera));
}

TEST_F(Dressing, FullPlayPutsThePhotoInTheAlbumForGood) {
    player.play(dressUpWalkthrough());
    EXPECT_EQ(player.timesHeard("Boy_Laugh.mp3"), 1);
    EXPECT_THAT(player.screens(), ElementsAre("LevelScreen"));

    player.restart();
    menus::goToMap(player);
    player.tap("Album_1.png");
    player.waitFor("1 / 1");
    // Looks for the end of the name, since the photo comes from the data folder and its node may
    // carry the path.
    EXPECT_TRUE(std::ranges::any_of(player.driver().nodes(), [](const SeenNode& node) {
        return node.name.ends_with("Album_Photo_1.png");
    }));
    player.snap("album");
}

TEST_F(Dressing, ThePhotoShowsBothChildrenAndNoButtons) {
    putOn(player, Dresses, 6);
    player.wait(6);
    const Vec2 camera = player.waitFor(kCamera).centre();
    // The nodes and the picture are taken before the tap, while the buttons still show, to be held
    // against the photo afterwards.
    const std::vector<SeenNode> nodes = player.driver().nodes();
    const Image screen = player.driver().picture();
    // Worked out anew at each call from her root bone, because the photo's card may show her in
    // another place than the wardrobe did.
    const auto skirt = [&] { return Rect::around(mira().bones["root"] + Vec2{0, 230}, {120, 80}); };
    const Rect skirtBefore = skirt();
    player.tap(camera);
    player.waitUntil("the photo's card", [&] { return player.sees("Album_Top_Frame.png"); });

    const Image photo = Image::load(player.dataFolder() + "Album_Photo_1.png").value();
    const Image room = Image::load("DV_BG.png").value();
    // Fewer than 225 of the 900 points may differ from the dress on the screen, and more than 675
    // must differ from the bare room. Together they show that she is there, and in the dress she
    // wore.
    EXPECT_LT(difference(photo, skirt(), screen, skirtBefore), 0.25);
    EXPECT_GT(difference(photo, room, skirt()), 0.75);
    EXPECT_GT(difference(photo, room, player.find("skeleton.json").value().box), 0.4);
    constexpr const char* kButtons = "MainTh|Thumb|Up.|Down.|camera|coin|menu";
    for (const SeenNode& node : nodes) {
        if (!holdsAny(node.name, kButtons)) continue;
        // Her hair and her waving hand reach a little way into where the wardrobe stood.
        const Rect place = Rect::around(node.centre(), {50, 50});
        // The test is relative: where a button stood, the photo must be nearer to the empty room
        // than to the screen that had the button.
        EXPECT_LT(difference(photo, room, place), difference(photo, screen, place)) << node.name;
    }
}

TEST_F(Dressing, ThePhotoTakesTheFriendsSideBySideAsTheyStand) {
    putOn(player, Hair, 6);
    player.waitUntil("her laugh", [&] { return mira().animation == "Laugh"; });
    player.tap(kCamera);
    EXPECT_EQ(mira().animation, "Laugh") << "the camera doesn't make her pose";
    EXPECT_EQ(player.find("skeleton.json").value().animation, "Idle_EB");

    const Vec2 eyes = mira().bones["gaze"];
    const Vec2 chin = player.find("skeleton.json").value().bones["head"];
    EXPECT_GT(eyes.x - chin.x, 280);
    // The pair is centred when the middle of the two bones is within 40 of 384, half the window's
    // width. Eyes at 530 and a chin at 240 are 290 apart with their middle at 385, and pass.
    EXPECT_NEAR((eyes.x + chin.x) / 2, 384, 40);
}

TEST_F(Dressing, OneVisitTakesOnePhoto) {
    player.wait(3);
    // The places are noted beforehand, because the loop goes on tapping them after the buttons may
    // have gone.
    const Vec2 targets[] = {player.waitFor(kCamera).centre(), player.waitFor(thumbOf(Dresses, 2)).centre(),
                            player.waitFor("DV_MainTh2.png").centre()};
    player.forget();
    // The limit of 60 seconds ends the loop even if the level is never left. The map awaited next
    // then fails the test.
    while (player.screen() == "DressUp" && player.driver().time() < 60) {
        for (const Vec2 target : targets) player.tap(target);
        player.back();
    }
    menus::awaitMap(player);
    EXPECT_EQ(player.setting("NumberOfPhotos"), 1);
    EXPECT_EQ(player.timesHeard("Tap Button.mp3"), 0);

    menus::enterLevel(player, 6);
    player.play(dressUpWalkthrough());
    EXPECT_EQ(player.setting("NumberOfPhotos"), 2);
}

TEST_F(Dressing, TheBackKeyAsksBeforeLeavingAndTheQuestionShieldsTheWardrobe) {
    player.back();
    player.wait(3);
    EXPECT_FALSE(player.sees(kQuestion)) << "the key is heard only after three seconds";

    player.back();
    player.waitFor(kQuestion);
    // Both taps land on things under the question. A camera that heard its tap would show at the
    // end as a photo counted, and a thumb as a changed dress.
    player.tap(kCamera);
    player.tap(thumbOf(Dresses, 1));
    EXPECT_THAT(worn(), testing::Contains("Default_Dress"));
    player.back();
    player.wait(0.5);
    EXPECT_FALSE(player.sees(kQuestion));

    menus::leaveLevel(player);
    EXPECT_EQ(player.setting("NumberOfPhotos"), 0);
}

}  // namespace
}  // namespace mira
