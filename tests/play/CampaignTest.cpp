/*
 * Plays the whole campaign in one process, then opens the same data folder in another to see that
 * the progress and the photo were kept.
 */
#include "player/Campaign.h"
#include "player/Menus.h"
#include "player/Process.h"
#include "player/ScratchFolder.h"
#include "support/Playing.h"

namespace mira {
namespace {

TEST(Campaign, ANewPlayerEarnsEveryLevelAndFindsThePhotoInTheAlbumAfterARestart) {
    const ScratchFolder folder;
    ASSERT_TRUE(succeeded(startProcess([&] {
        Player player({.dataFolder = folder.path()});
        playCampaign(player);
        // A miss has to fail the child process, since its result is what the parent gets to assert
        // on.
        if (!player.missing().empty()) player.fail("\"" + *player.missing().begin() + "\" was missed");
    })));

    Player player({.dataFolder = folder.path()});
    menus::goToMap(player);
    EXPECT_EQ(player.setting("Level_Number"), 6);
    EXPECT_FALSE(player.sees("popup1.png")) << "nothing is left to buy";
    player.tap("Album_1.png");
    player.waitFor("Album_Photo_1.png");
    EXPECT_THAT(player.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace mira
