// mira-toddler: hands the game to a toddler at some moment of every step of every outing, and checks that it
// survives.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "driver/CommandLine.h"
#include "engine/core/Log.h"
#include "player/Outings.h"
#include "player/Process.h"
#include "toddler/Parent.h"
#include "toddler/Toddler.h"

namespace mira {
namespace {

constexpr const char* kUsage =
    "usage: mira-toddler [--only OUTING] [--step N] [--seed N] [--rounds N] [--seconds N] [--jobs N]\n"
    "Plays each outing as far as each of its steps, or only the outing and step given, and hands the game to "
    "a\n"
    "toddler there for that many seconds (40); it exits 1 if any visit broke the game, and names it. Each "
    "round\n"
    "uses the next seed. Set MIRA_SHOTS to a folder to keep the pictures of each failed visit, in a folder "
    "of\n"
    "its own.";

struct Options {
    std::string only;
    // Below 0 stands for every step, as an empty `only` stands for every outing.
    int step = -1;
    int seed = 1;
    int rounds = 1;
    int seconds = 40;
    // The library may answer 0 when it can't tell; runAll() then uses one job.
    int jobs = int(std::thread::hardware_concurrency());
};

// One outing, the step to break into, and the seed. It points into the list that runAll() holds,
// so that list has to outlive it.
struct Visit {
    const Outing* outing;
    int step;
    int seed;
};

Options parseOptions(const std::vector<std::string>& arguments) {
    // A new option with a number needs a field and an entry here; the loop below handles it
    // without a change.
    const std::map<std::string, int Options::*> numbers = {{"--step", &Options::step},
                                                           {"--seed", &Options::seed},
                                                           {"--rounds", &Options::rounds},
                                                           {"--seconds", &Options::seconds},
                                                           {"--jobs", &Options::jobs}};
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Checked before the value is fetched, so a misspelt option is reported as unknown and not
        // as lacking a value.
        if (name != "--only" && !numbers.contains(name))
            throw commandLine::WrongArgument("there is no option " + name);
        const std::string& value = commandLine::valueOf(arguments, i);
        if (name == "--only") {
            commandLine::requireKnown({value}, outingNames(), "outing");
            options.only = value;
        } else {
            options.*numbers.at(name) = commandLine::wholeNumber(name, value);
        }
    }
    return options;
}

/// Plays up to the visit's step, and on into it for a random while.
void playUntilInterrupted(Player& player, const Visit& visit, engine::Random& random) {
    // Not derived from std::runtime_error, so Player::play() doesn't catch it and wrap it as a
    // failed step.
    struct Interruption {};
    const Walkthrough& steps = visit.outing->walkthrough;
    visit.outing->reach(player);
    // The steps before the chosen one play to their end, as the watcher is set only afterwards.
    player.play({steps.begin(), steps.begin() + visit.step});
    // The product of two draws favours early moments: 3 s on average and 12 at most, so short
    // steps are often caught in the middle.
    const double moment = player.driver().time() + random.between(0, 1) * random.between(0, 12);
    // The watcher refers to locals of this function, so another has to take its place before the
    // game steps on. run() sees to that straight after the return.
    player.driver().watch([&] {
        if (player.driver().time() >= moment) throw Interruption();
    });
    try {
        // Goes on through the later steps, as the moment may lie beyond this one. If the outing
        // ends first, the toddler takes over at its end.
        player.play({steps.begin() + visit.step, steps.end()});
    } catch (const Interruption&) {
        player.snap("interrupted");
    }
}

/// Where a visit's pictures go, if it takes any: visits that run side by side would otherwise write pictures
/// of the same names into one folder.
std::optional<std::filesystem::path> shotFolderOf(const Visit& visit) {
    // Has to be asked before run() changes the variable, or the folder would be nested in itself.
    // The parent process keeps the old value, so it finds the same path again when it collects the
    // visit.
    const char* shots = std::getenv("MIRA_SHOTS");
    if (!shots) return std::nullopt;
    return std::filesystem::path(shots) /
           engine::formatText("%s-%d-seed%d", visit.outing->name.c_str(), visit.step, visit.seed);
}

void run(const Visit& visit, int seconds) {
    constexpr int kStepsBetweenPictures = 600;
    // Only this visit's own process sees the change, as it runs after the fork.
    if (const auto folder = shotFolderOf(visit)) setenv("MIRA_SHOTS", folder->c_str(), 1);
    Player player;
    // Seed 2 and step 5 give 2005, so neighbouring seeds and steps don't share their chances as
    // long as an outing has fewer than 1000 steps.
    engine::Random random(uint64_t(visit.seed) * 1000 + uint64_t(visit.step));
    playUntilInterrupted(player, visit, random);

    Parent parent(player);
    // Takes the place of the interrupting watcher, and stays on during takeOver(), so the parent's
    // rules hold on the way back to the map too.
    player.driver().watch([&, steps = 0]() mutable {
        parent.watch();
        // Nobody keeps this picture. Taking it now and then makes the game draw the states that
        // the toddler brings about.
        if (++steps % kStepsBetweenPictures == 0) player.driver().picture();
    });
    Toddler(player, random.next()).play(seconds);
    parent.takeOver();
}

int runAll(const Options& options) {
    const std::vector<Outing> outings = allOutings();
    std::vector<Visit> visits;
    // Seeds are the outermost loop, so one round covers all the wanted steps before the next seed
    // begins.
    for (int seed = options.seed; seed < options.seed + options.rounds; ++seed) {
        for (const Outing& outing : outings) {
            for (int step = 0; step < std::ssize(outing.walkthrough); ++step) {
                const bool isWanted = (options.only.empty() || outing.name == options.only) &&
                                      (options.step < 0 || step == options.step);
                if (isWanted) visits.push_back({&outing, step, seed});
            }
        }
    }
    if (visits.empty()) {
        size_t steps = 0;
        for (const Outing& outing : outings) {
            // A step is missing only if no wanted outing has it, so the longest one sets the
            // limit: with 12 steps, they count from 0 to 11.
            if (options.only.empty() || outing.name == options.only)
                steps = std::max(steps, outing.walkthrough.size());
        }
        throw commandLine::WrongArgument(
            engine::formatText("there is no step %d: they count from 0 to %zu", options.step, steps - 1));
    }

    int failures = 0;
    std::deque<std::pair<pid_t, Visit>> running;
    // Waits for the visit that started first, even if a later one is done already. Failures are
    // therefore reported in the order of the visits.
    const auto collectOldest = [&] {
        // A copy, since the entry is gone after the next line.
        const auto [child, visit] = running.front();
        running.pop_front();
        const auto folder = shotFolderOf(visit);
        if (succeeded(child)) {
            // Only the pictures of failures are worth keeping.
            if (folder) std::filesystem::remove_all(*folder);
            return;
        }
        ++failures;
        // The line is a command that plays this one visit again, with the same seed and length.
        std::cout << engine::formatText(
                         "FAILED in \"%s\": mira-toddler --only %s --step %d --seed %d --seconds %d%s",
                         visit.outing->walkthrough[visit.step].name.c_str(), visit.outing->name.c_str(),
                         visit.step, visit.seed, options.seconds,
                         folder ? ("  (pictures in " + folder->string() + ")").c_str() : "")
                  << std::endl;
    };
    for (const Visit& visit : visits) {
        // With 4 jobs, the fifth visit starts only when the first has been collected.
        if (std::ssize(running) >= std::max(options.jobs, 1)) collectOldest();
        // The child runs the visit and exits inside startProcess(), so only the parent gets as far
        // as adding to the queue.
        running.emplace_back(startProcess([&] { run(visit, options.seconds); }), visit);
    }
    while (!running.empty()) collectOldest();
    // The hours are those asked for, not those the run took: 90 visits of 40 s make 1.0.
    std::cout << engine::formatText("%zu visits, %.1f hours of toddler, %d failed\n", visits.size(),
                                    double(visits.size()) * options.seconds / 3600, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace mira

int main(int argc, char** argv) {
    return mira::commandLine::run("mira-toddler", mira::kUsage, argc, argv, [](const auto& arguments) {
        return mira::runAll(mira::parseOptions(arguments));
    });
}
