// Whatever is brought to Mira's face, she can still see: no tool, arrow or burst stays over more than a fifth
// of either eye, but for what is meant to lie over them.
#include "player/Eyes.h"
#include "player/Outings.h"
#include "support/Playing.h"

namespace mira {
namespace {

class HerEyes : public Playing, public testing::WithParamInterface<const char*> {};

TEST_P(HerEyes, StayInSightWhateverIsBroughtToHerFace) {
    constexpr float kMostHidden = 0.2f;
    const Outing outing = outingCalled(GetParam());
    outing.reach(player);
    EyeWatch watch;
    std::string step;
    player.driver().watch([&] {
        engine::Canvas canvas = player.driver().compose();
        watch.look(canvas, player.driver().screens().back(), step);
    });
    for (const Step& next : outing.walkthrough) {
        step = next.name;
        player.play({next});
    }
    player.driver().watch(nullptr);

    EXPECT_GT(watch.framesSeen(), 1000) << "her eyes were hardly found";
    for (const auto& [key, worst] : watch.worst()) {
        if (isMeantOverHerEyes(key.second)) continue;
        EXPECT_LE(worst.worstLingering(), kMostHidden)
            << key.second << " on " << key.first << ", at its worst during " << worst.during;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HerEyes, testing::Values("nose", "pimple"));

}  // namespace
}  // namespace mira
