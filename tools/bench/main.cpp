// mira-bench: plays every outing with every frame drawn, and sets the times against the game's budgets.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "driver/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "player/Campaign.h"
#include "player/MakeupWalkthrough.h"
#include "player/Menus.h"
#include "player/MiniGameWalkthroughs.h"
#include "player/Outings.h"
#include "player/Process.h"

namespace mira {
namespace {

using engine::kStepsPerSecond;

// In milliseconds and megabytes.
constexpr double kStepBudget = 0.5;
constexpr double kFrameBudget = 8;
/// A frame that does a whole piece of work at once, such as reading a picture back, may take a display frame.
constexpr double kDisplayFrame = 16;
constexpr double kEntryBudget = 150;
constexpr double kLaunchBudget = 500;
constexpr double kMemoryBudget = 350;

/// A screen is judged by the busiest stretch of this many frames.
constexpr size_t kStretch = 5 * kStepsPerSecond;

void require(bool isWithinBudget) {
    if (!isWithinBudget) throw std::runtime_error("    ^ over budget");
}

Timings slice(const Timings& times, size_t first, size_t count) {
    const auto begin = times.samples.begin() + std::ptrdiff_t(first);
    return {{begin, begin + std::ptrdiff_t(std::min(count, times.samples.size() - first))}};
}

double atBusiest(const Timings& times, double share) {
    double worst = 0;
    for (size_t first = 0; first == 0 || first + kStretch <= times.samples.size(); first += kStepsPerSecond) {
        worst = std::max(worst, slice(times, first, kStretch).percentile(share));
    }
    return worst;
}

size_t countNodes(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

struct Row {
    std::string screen;
    /// Without the frames of the way in, of which `entry` is the longest.
    Driver::Measurements play{};
    /// How many nodes the scene held at each of those frames.
    Timings nodes{};
    double entry = 0;

    bool print() const {
        const double step = atBusiest(play.step, 0.5);
        const double frame = atBusiest(play.frame, 0.99);
        std::printf("%-22s %7zu %9.3f %10.2f %10.2f %10.2f %7.1f %6d\n", screen.c_str(),
                    play.frame.samples.size(), step, atBusiest(play.frame, 0.5), frame,
                    play.frame.percentile(1), entry, play.drawCalls);
        return step <= kStepBudget && frame <= kFrameBudget && entry <= kEntryBudget;
    }
};

/// Sorts the frames of a run into a row for each screen.
class Ledger {
public:
    explicit Ledger(Player& player) : player_(player) {
        player.driver().measure(&latest_);
        player.driver().watch([this] { book(); });
    }

    /// The screens that were only passed through have their own outings.
    void forgetAllButThePresent() {
        std::erase_if(rows_, [this](const Row& row) { return row.screen != player_.screen(); });
    }
    const Row& presentRow() { return rowOf(player_.screen()); }
    const std::vector<Row>& rows() const { return rows_; }

private:
    Row& rowOf(const std::string& screen) {
        const auto found = std::ranges::find(rows_, screen, &Row::screen);
        return found != rows_.end() ? *found : rows_.emplace_back(Row{screen});
    }

    void book() {
        const Driver::Measurements frame = std::exchange(latest_, {});
        Row& row = rowOf(player_.screen());
        const engine::Scene* scene = engine::director().runningScene();
        if (std::exchange(scene_, scene) != scene || engine::director().isInTransition()) {
            row.entry = std::max(row.entry, frame.frame.samples[0]);
            return;
        }
        row.play.step.samples.push_back(frame.step.samples[0]);
        row.play.frame.samples.push_back(frame.frame.samples[0]);
        row.play.drawCalls = std::max(row.play.drawCalls, frame.drawCalls);
        row.nodes.samples.push_back(double(countNodes(*scene)));
    }

    Player& player_;
    Driver::Measurements latest_;
    std::vector<Row> rows_;
    const engine::Scene* scene_ = nullptr;
};

/// A round that piles things up grows dearer towards its end. Its node count, at its start, half-way and at
/// its end, tells that apart from a busy machine.
void compareEnds(const Row& row, size_t first) {
    const auto at = [&](const Timings& times, size_t frame) {
        return slice(times, frame, kStepsPerSecond).percentile(0.5);
    };
    const size_t last = row.play.frame.samples.size() - kStepsPerSecond;
    const size_t middle = (first + last) / 2;
    std::printf(
        "    from the round's first second to its last: a frame %.2f to %.2f, a step %.3f to %.3f, "
        "%.0f, %.0f and %.0f nodes\n",
        at(row.play.frame, first), at(row.play.frame, last), at(row.play.step, first),
        at(row.play.step, last), at(row.nodes, first), at(row.nodes, middle), at(row.nodes, last));
}

void measureOuting(const Outing& outing) {
    constexpr size_t kFewestFrames = kStepsPerSecond;
    Player player;
    Ledger ledger(player);
    outing.reach(player);
    ledger.forgetAllButThePresent();
    std::printf("%s\n", outing.name.c_str());
    for (const Step& step : outing.walkthrough) {
        const size_t framesBefore = ledger.presentRow().play.frame.samples.size();
        step.play(player);
        if (step.name == minigames::kPlay) compareEnds(ledger.presentRow(), framesBefore);
    }
    bool isWithinBudget = true;
    for (const Row& row : ledger.rows()) {
        if (row.play.frame.samples.size() >= kFewestFrames) isWithinBudget &= row.print();
    }
    require(isWithinBudget);
}

/// Level 5 with every shade of every product that is painted on: the frames with a tool on her face, and
/// those around each change of shade, which reads the shade's picture back.
void measureMakeupPainting() {
    using namespace makeup;
    Player player;
    // Every frame is drawn, so that none of those measured draws what came before it.
    Driver::Measurements elsewhere;
    player.driver().measure(&elsewhere);
    menus::startLevel(player, 5);
    Row painting{"  painting"};
    Row changing{"  shade change"};
    const auto measureInto = [&](Row& row, const std::function<void()>& act) {
        Driver::Measurements frames;
        player.driver().measure(&frames);
        act();
        player.driver().measure(&elsewhere);
        std::ranges::copy(frames.step.samples, std::back_inserter(row.play.step.samples));
        std::ranges::copy(frames.frame.samples, std::back_inserter(row.play.frame.samples));
        row.play.drawCalls = std::max(row.play.drawCalls, frames.drawCalls);
    };
    int offered = kLenses;
    for (const Kind kind : {kLiner, kShadow, kBlush, kLipstick}) {
        for (; offered < kind; ++offered) nextProduct(player);
        if (kind != kLipstick) tapProduct(player, kind);
        for (int shade = 0; shade < (kind == kLiner ? 3 : 8); ++shade) {
            // A lipstick's shade is read back when it is taken up.
            measureInto(changing, [&] {
                if (kind != kLipstick) pickShade(player, kind, shade);
                takeTool(player, kind, shade);
            });
            measureInto(painting, [&] { colourIn(player, kind); });
        }
    }
    std::printf("makeup-painting\n");
    const bool isPaintingWithinBudget = painting.print();
    changing.print();
    const double longestChange = changing.play.frame.percentile(1);
    std::printf("    the longest frame around a change of shade takes %.2f\n", longestChange);
    require(isPaintingWithinBudget && longestChange <= kDisplayFrame);
}

void measureLaunch() {
    const auto start = std::chrono::steady_clock::now();
    Player player;
    player.driver().picture();
    const double time =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("launch to first frame: %.0f ms\n", time);
    require(time <= kLaunchBudget);
}

void measureMemory() {
    constexpr int kStepsBetweenFrames = 20;
    Player player({.audio = engine::AudioOutput::Loopback});
    player.driver().watch([&, steps = 0]() mutable {
        if (++steps % kStepsBetweenFrames != 0) return;
        player.driver().picture();
        engine::audio().mixer()->mix(kStepsBetweenFrames * engine::kStepSeconds);
    });
    playCampaign(player);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = double(usage.ru_maxrss) / 1024;
    std::printf("peak memory over the campaign (%.0f minutes, with sound): %.0f MB\n",
                player.driver().time() / 60, megabytes);
    require(megabytes <= kMemoryBudget);
}

int measureAll(const std::vector<std::string>& arguments, const std::vector<std::string>& known) {
    commandLine::requireKnown(arguments, known, "measurement");
    const std::set<std::string> picked(arguments.begin(), arguments.end());
    int measured = 0;
    int failures = 0;
    const auto measure = [&](const std::string& name, const std::function<void()>& work) {
        if (!picked.empty() && !picked.contains(name)) return;
        ++measured;
        failures += !succeeded(startProcess(work));
    };
    std::printf(
        "Times in ms at 600 x 960; medians and p99 are those of each screen's busiest five seconds.\n");
    std::printf("%-22s %7s %9s %10s %10s %10s %7s %6s\n", "", "frames", "step p50", "frame p50", "frame p99",
                "frame max", "entry", "calls");
    for (const Outing& outing : allOutings()) measure(outing.name, [&] { measureOuting(outing); });
    measure("makeup-painting", measureMakeupPainting);
    measure("launch", measureLaunch);
    measure("memory", measureMemory);
    std::printf("%d of %d within budget\n", measured - failures, measured);
    return measured > 0 && failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mira

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> known = mira::outingNames();
    known.insert(known.end(), {"makeup-painting", "launch", "memory"});
    std::string usage =
        "usage: mira-bench [NAME...]\n"
        "Plays each outing named with every frame drawn, and sets its times against the game's budgets; the\n"
        "other names measure the makeup's painting, the launch and the memory of a whole campaign. Without\n"
        "names it measures everything, and it exits 1 if anything is over its budget. The names:";
    for (const std::string& name : known) usage += "\n  " + name;
    return mira::commandLine::run("mira-bench", usage, argc, argv,
                                  [&](const auto& arguments) { return mira::measureAll(arguments, known); });
}
