// Wherever a child waits for the next thing to do, something on the screen says what it is: a tool that
// pulses or an arrow.
#include "player/Outings.h"
#include "player/Treatment.h"
#include "support/Playing.h"

namespace mira {
namespace {

struct Pause {
    const char* what;
    const char* level;
    /// The step that the child is to take next.
    const char* nextStep;
    /// The picture that asks to be touched.
    const char* cue;
    /// At most this long after the step before.
    double within;
};

void PrintTo(const Pause& pause, std::ostream* out) { *out << pause.what; }

constexpr Pause kPauses[] = {
    {"the wrap, after the last stitch", "hand", "lay the wrap", "phase2_panel_tool_11.png", 4.5},
    {"the cutter, left on the mark", "leg", "cut", "cutter_use.png", 0.5},
    {"the roll, laid on the stitches", "leg", "strap 1", "Pannl_items9.png", 0.5},
    {"the mask box", "pimple", "mask box", "PV_PanelTool_9.png", 1.5},
    {"the first product, as the level opens", "makeup", "lenses", "MV_Bottom_Pan_0.png", 1.5},
};

class Cues : public Playing, public testing::WithParamInterface<Pause> {};

TEST_P(Cues, TheNextThingToTouchPulsesOrIsPointedAt) {
    const Pause& pause = GetParam();
    const Outing outing = outingCalled(pause.level);
    outing.reach(player);
    player.play(outing.walkthrough, pause.nextStep);
    player.wait(pause.within);
    player.snap(pause.what);
    EXPECT_TRUE(!treatment::arrowTips(player).empty() || player.seesPulsing(pause.cue))
        << "nothing says what to do with " << pause.what;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Cues, testing::ValuesIn(kPauses), [](const auto& info) {
    std::string name = info.param.what;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
}  // namespace mira
