// However a child fumbles a step, and then waits, something comes back to say what to do: a voice, an arrow
// or a pulse. At every step of every level the child first taps the thing that is to be dragged, or, in a
// second round, drags it aside and lets it go short of where it belongs, and then keeps still.
//
// MIRA_STILLNESS=FILE waits up to half a minute for each cue instead, and writes how long each took.
#include <cstdlib>
#include <fstream>
#include <regex>

#include "player/Outings.h"
#include "player/Treatment.h"
#include "support/Playing.h"

namespace mira {
namespace {

enum class Fumble { Tap, DragAside };

struct Level {
    const char* outing;
    /// The steps in which something is dragged. The others are taps of a button, or waits. Left out are the
    /// steps that any touch finishes: the hand's tweezer is set with taps, the knee's cutter is laid on its
    /// mark wherever it is let go, and any move of a touch begun on the knee's laid roll winds a strap.
    std::set<std::string> drags;
    /// Steps in which the game is busy and wants nothing of the child.
    std::set<std::string> waits;
};

const Level kLevels[] = {
    {"nose",
     {"ice bag",
      "x-ray",
      "syringe",
      "cloth",
      "lamp",
      "cotton bud",
      "knife",
      "cut",
      "first tongs",
      "second tongs",
      "tweezers",
      "set the bone",
      "tube on the crack",
      "rub the crack",
      "supporter",
      "stitch 1",
      "stitch 2",
      "stitch 3",
      "stitch 4",
      "tube on the stitches",
      "rub the stitches",
      "roll",
      "bandage"},
     {"count 1", "count 2", "count 3", "count 4", "map"}},
    {"hand",
     {"squeeze the ointment", "rub it in", "x-ray the hand", "dip the swab", "dab the finger",
      "lay the cutter", "cut", "first tong", "second tong", "lay the tweezer", "glue the bone",
      "first stitch", "second stitch", "third stitch", "fourth stitch", "lay the wrap", "wind the wrap"},
     {"back to the map"}},
    {"leg",
     {"ice bag", "x-ray", "cut", "first tong", "second tong", "suction", "chip 1", "chip 2", "chip 3",
      "chip 4", "chip 5", "stitch 1", "stitch 2", "stitch 3", "stitch 4", "roll"},
     {"start", "count 1", "count 2", "count 3", "map"}},
    {"pimple",
     {"dip", "alcohol", "laser", "remover", "cleaning swab", "ointment", "scanner"},
     {"back to the map"}},
    {"makeup", {}, {}},
    {"dressup", {}, {"party", "map"}},
};

/// The first words of every line that somebody speaks, from the sound script.
const std::set<std::string>& spokenLines() {
    static const std::set<std::string> lines = [] {
        std::set<std::string> found;
        std::ifstream script("assets/sounds/script.txt");
        const std::regex spoken(R"(^(\S.*?\.mp3)\s*\|[^|]*\|\s*(narrator|mira)\b)");
        std::smatch match;
        for (std::string line; std::getline(script, line);) {
            if (std::regex_search(line, match, spoken)) found.insert(match[1]);
        }
        return found;
    }();
    return lines;
}

/// The frame's icons, which bounce when a tool is ticked off, open boards and say nothing of the step.
const std::set<std::string> kFrame{"common_Notice_popup_Front.png", "Common_skip.png", "Setting_menu.png",
                                   "Common_coin_images_plus.png"};

/// What a child waiting for the next thing can see and hear, looked at a few times a second.
class Watch {
public:
    explicit Watch(Player& player) : player_(player) { player_.forget(); }

    /// Looks once more, a tenth of a second after the last look.
    void look() {
        player_.wait(kLookSeconds);
        std::map<std::string, Rect> boxes;
        isPointing_ = false;
        for (const SeenNode& node : player_.driver().nodes()) {
            if (node.opacity == 0 || !kWindow.intersects(node.box)) continue;
            // What a popup's veil covers asks for nothing.
            if (node.name == "PopUp_Bg.png" && node.box.contains(kWindow.centre())) {
                boxes.clear();
                isPointing_ = false;
                continue;
            }
            if (node.name == "Common_ArrowIndication.png" || node.name == "Common_Indication_Round.png") {
                isPointing_ = true;
            }
            // A counter's label grows with its number, but it is no thing to touch.
            const bool isPicture = node.kind == SeenNode::Kind::Image;
            const bool isSmall = std::max(node.box.width, node.box.height) < kLargestThing;
            if (isPicture && isSmall && !kFrame.contains(node.name)) boxes[node.name] = node.box;
        }
        for (const auto& [name, box] : boxes) history_[name].push_back(box);
        for (auto& [name, boxes] : history_) {
            if (boxes.size() > kPulseLooks) boxes.erase(boxes.begin());
        }
        ++looks_;
    }

    /// What says what to do now, or nothing.
    std::optional<std::string> cue() {
        if (isPointing_) return "arrow";
        if (std::optional<std::string> pulsing = whatPulses()) return "pulse " + *pulsing;
        for (const std::string& line : spokenLines()) {
            if (player_.timesHeard(line) > 0) return "voice " + line;
        }
        return std::nullopt;
    }

    /// A small picture that grows or shrinks where it stands. What was touched a moment ago may still give
    /// way under the finger, which is no cue.
    std::optional<std::string> whatPulses() const {
        if (looks_ < kPressLooks) return std::nullopt;
        for (const auto& [name, boxes] : history_) {
            if (boxes.size() < kPulseLooks) continue;
            const auto [narrowest, widest] = std::ranges::minmax(boxes, {}, &Rect::width);
            const bool stays = std::ranges::all_of(boxes, [&](const Rect& box) {
                return distance(box.centre(), boxes.front().centre()) < kSway;
            });
            if (stays && widest.width - narrowest.width > kSwing) return name;
        }
        return std::nullopt;
    }

    double seconds() const { return looks_ * kLookSeconds; }

private:
    static constexpr double kLookSeconds = 0.1;
    /// A pulse swells by a tenth in half a second: in this many looks it has grown by kSwing.
    static constexpr size_t kPulseLooks = 4;
    static constexpr float kSwing = 2;
    static constexpr float kSway = 1.5f;
    /// A press effect is over by then.
    static constexpr int kPressLooks = 6;
    static constexpr float kLargestThing = 500;
    static constexpr Rect kWindow{0, 0, 768, 1024};

    Player& player_;
    bool isPointing_ = false;
    std::map<std::string, std::vector<Rect>> history_;
    int looks_ = 0;
};

/// Waits, finger lifted, until something cues the child, and says what and after how long.
std::pair<std::optional<std::string>, double> awaitCue(Player& player, double patience) {
    Watch watch(player);
    while (watch.seconds() < patience) {
        watch.look();
        if (std::optional<std::string> cue = watch.cue()) return {cue, watch.seconds()};
    }
    return {std::nullopt, watch.seconds()};
}

struct Thing {
    std::string name;
    Vec2 place;
};

/// What the step asks to be touched: the thing that pulses, or else where the arrow points.
std::optional<Thing> thingToTouch(Player& player) {
    Watch watch(player);
    for (int look = 0; look < 30; ++look) {
        watch.look();
        if (std::optional<std::string> pulsing = watch.whatPulses())
            return Thing{*pulsing, player.find(*pulsing)->centre()};
    }
    const std::vector<Vec2> tips = treatment::arrowTips(player);
    if (!tips.empty()) return Thing{"the arrow's tip", tips.back()};
    return std::nullopt;
}

void fumble(Player& player, Fumble how, Vec2 thing) {
    if (how == Fumble::Tap) return player.tap(thing);
    // Sideways, away from where the arrow points, if one does: let go short of wherever it was to go.
    const std::vector<Vec2> tips = treatment::arrowTips(player);
    const float from = tips.empty() ? 384 : tips.back().x;
    const float aside = thing.x < from ? -250.f : 250.f;
    player.press(thing);
    player.slideTo(thing + Vec2{aside, 0}, 0.3f);
    player.release();
}

constexpr double kFlightHome = 1.5;

struct Round {
    Level level;
    Fumble how;
};

void PrintTo(const Round& round, std::ostream* out) { *out << round.level.outing; }

class Stillness : public Playing, public testing::WithParamInterface<Round> {};

TEST_P(Stillness, AfterAFumbleAtAnyStepACueComesBackWithinFiveSeconds) {
    const char* report = std::getenv("MIRA_STILLNESS");
    const double patience = report ? 30 : 5;
    std::ofstream table;
    if (report) table.open(report, std::ios::app);

    const auto& [level, how] = GetParam();
    const Outing outing = outingCalled(level.outing);
    outing.reach(player);
    for (const Step& step : outing.walkthrough) {
        if (!level.waits.contains(step.name)) {
            player.waitForInput();
            std::string touched = "nothing";
            if (level.drags.contains(step.name)) {
                if (const std::optional<Thing> thing = thingToTouch(player)) {
                    fumble(player, how, thing->place);
                    touched = (how == Fumble::Tap ? "tapped " : "dragged aside ") + thing->name;
                }
            }
            player.waitForInput();
            const auto [cue, after] = awaitCue(player, patience);
            if (table.is_open()) {
                table << level.outing << " | " << step.name << " | " << touched << " | "
                      << cue.value_or("none") << " | " << after << "\n";
            }
            player.snap(step.name + " still");
            // A tool let go flies home for a second before it can be taken again.
            player.wait(kFlightHome);
            EXPECT_TRUE(cue.has_value())
                << step.name << ": " << touched << ", and nothing said what to do for " << after << " s";
        }
        try {
            step.play(player);
        } catch (const std::runtime_error& error) {
            FAIL() << step.name << ": " << error.what();
        }
    }
}

std::vector<Round> allRounds() {
    std::vector<Round> rounds;
    for (const Level& level : kLevels) {
        for (const Fumble how : {Fumble::Tap, Fumble::DragAside}) rounds.push_back({level, how});
    }
    return rounds;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stillness, testing::ValuesIn(allRounds()), [](const auto& info) {
    return std::string(info.param.level.outing) + (info.param.how == Fumble::Tap ? "Tapped" : "DraggedAside");
});

}  // namespace
}  // namespace mira
