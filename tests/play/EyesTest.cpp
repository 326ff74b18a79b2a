// Whatever is brought to Mira's face, she can still see: no tool, arrow or burst stays over more than a fifth
// of either eye, but for what is meant to lie over them, neither where it is laid nor on its way there in the
// hand of a child who carries it slowly.
#include "player/Eyes.h"
#include "player/Outings.h"
#include "support/Playing.h"

namespace mira {
namespace {

struct Level {
    const char* outing;
    /// Each shows her face, and each is measured.
    std::vector<std::string> screens;
};

void PrintTo(const Level& level, std::ostream* out) { *out << level.outing; }

class HerEyes : public Playing, public testing::WithParamInterface<Level> {};

TEST_P(HerEyes, StayInSightWhateverIsBroughtToHerFace) {
    constexpr float kMostHidden = 0.2f;
    constexpr int kFewestFrames = 100;
    const Outing outing = outingCalled(GetParam().outing);
    outing.reach(player);
    player.setPace(EyeWatch::kCarryingPace);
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

    for (const std::string& screen : GetParam().screens) {
        const auto seen = watch.framesSeenOn().find(screen);
        EXPECT_GT(seen == watch.framesSeenOn().end() ? 0 : seen->second, kFewestFrames)
            << "her eyes were hardly found on " << screen;
    }
    for (const auto& [key, worst] : watch.worst()) {
        if (isMeantOverHerEyes(key.second)) continue;
        EXPECT_LE(worst.worstLingering(), kMostHidden)
            << key.second << " on " << key.first << ", at its worst during " << worst.during;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HerEyes,
                         testing::Values(Level{"nose", {"Noseview", "Noseview2", "Noseview3", "Noseview4"}},
                                         Level{"hand", {"phase2_Handview"}}, Level{"pimple", {"PimpleView"}}),
                         [](const auto& info) { return std::string(info.param.outing); });

}  // namespace
}  // namespace mira
