// mira-eyes: plays the levels in which Mira faces the player, and tells how much of either of her eyes each
// tool, arrow and burst hides at its worst moment.
//
//     build/bin/mira-eyes [--shots DIR] [OUTING...]      # nose, hand and pimple by default
//
// With a folder, it keeps a picture of each worst moment, and one of every step with her eyes as measured
// painted over them, to check them against her eyes open, shut and crying.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>

#include "player/Eyes.h"
#include "player/Outings.h"

namespace mira {
namespace {

/// A tool that sweeps past her eyes on its way hides them for a moment; what smothers her stays.
constexpr size_t kLingeringFrames = 15;

struct Worst {
    /// At any moment, and held for kLingeringFrames.
    std::array<float, 2> share{}, lingering{};
    std::string step;
    /// The latest frames' shares, the oldest first.
    std::deque<std::array<float, 2>> latest;

    void add(std::array<float, 2> now) {
        latest.push_back(now);
        if (latest.size() > kLingeringFrames) latest.pop_front();
        if (latest.size() < kLingeringFrames) return;
        for (size_t side = 0; side < 2; ++side) {
            float held = 1;
            for (const auto& frame : latest) held = std::min(held, frame[side]);
            lingering[side] = std::max(lingering[side], held);
        }
    }
};

/// Paints the measured eyes over a picture of the window.
void markEyes(engine::Image& picture, const Eyes& eyes, engine::Size window) {
    for (size_t side = 0; side < 2; ++side) {
        const engine::Color mark = side == 0 ? engine::Color{0, 200, 255} : engine::Color{255, 0, 200};
        for (Vec2 point : eyes.points[side]) {
            const int x = int(point.x * float(picture.width) / window.width);
            const int row = int((window.height - point.y) * float(picture.height) / window.height);
            if (x < 0 || row < 0 || x >= picture.width || row >= picture.height) continue;
            engine::Color& pixel = picture.at(x, row);
            pixel = {uint8_t((pixel.r + mark.r) / 2), uint8_t((pixel.g + mark.g) / 2),
                     uint8_t((pixel.b + mark.b) / 2)};
        }
    }
}

std::string fileName(std::string name) {
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(uint8_t(letter)); }, '-');
    return name;
}

void measure(const Outing& outing, const std::string& shots) {
    Player player;
    outing.reach(player);
    Driver& driver = player.driver();
    const engine::Size window{768, 1024};
    std::map<std::pair<std::string, std::string>, Worst> worst;
    std::string step;
    int frame = 0;
    const auto folder = std::filesystem::path(shots) / outing.name;
    if (!shots.empty()) std::filesystem::create_directories(folder);

    driver.watch([&] {
        engine::Canvas canvas = driver.compose();
        const std::optional<Eyes> eyes = findEyes(canvas);
        if (!eyes) return;
        ++frame;
        const std::string screen = driver.screens().back();
        const std::vector<Cover> covers = coversOf(canvas, *eyes);
        for (auto& [key, record] : worst) {
            const auto now = std::ranges::find(covers, key.second, &Cover::what);
            record.add(key.first == screen && now != covers.end() ? now->share : std::array<float, 2>{});
        }
        for (const Cover& cover : covers) {
            Worst& record = worst[{screen, cover.what}];
            const float before = std::max(record.share[0], record.share[1]);
            record.share = {std::max(record.share[0], cover.share[0]),
                            std::max(record.share[1], cover.share[1])};
            if (cover.worst() <= before) continue;
            record.step = step;
            if (shots.empty() || cover.worst() < before + 0.05f) continue;
            engine::Image picture = driver.picture();
            markEyes(picture, *eyes, window);
            (void)picture.savePng(folder / ("worst-" + fileName(screen + "-" + cover.what) + ".png"));
        }
    });
    int number = 0;
    for (const Step& next : outing.walkthrough) {
        step = next.name;
        player.play({next});
        if (shots.empty()) continue;
        engine::Canvas canvas = driver.compose();
        if (const std::optional<Eyes> eyes = findEyes(canvas)) {
            engine::Image picture = driver.picture();
            markEyes(picture, *eyes, window);
            char name[64];
            std::snprintf(name, sizeof name, "step-%02d-", ++number);
            (void)picture.savePng(folder / (name + fileName(step) + ".png"));
        }
    }
    driver.watch(nullptr);

    std::printf("%s: %d frames with her eyes in view\n", outing.name.c_str(), frame);
    std::printf("  %-12s %-32s %13s %13s  %s\n", "", "", "at any moment", "for 1/4 s", "");
    std::printf("  %-12s %-32s %6s %6s %6s %6s  %s\n", "screen", "in front of her eyes", "left", "right",
                "left", "right", "worst in");
    for (const auto& [key, record] : worst) {
        const bool meant = isMeantOverHerEyes(key.second);
        std::printf("  %-12s %-32s %5.0f%% %5.0f%% %5.0f%% %5.0f%%  %s%s\n", key.first.c_str(),
                    key.second.c_str(), 100 * record.share[0], 100 * record.share[1],
                    100 * record.lingering[0], 100 * record.lingering[1], record.step.c_str(),
                    meant ? " (meant to)" : "");
    }
    std::fflush(stdout);
}

}  // namespace
}  // namespace mira

int main(int argc, char** argv) {
    std::string shots;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else {
            names.push_back(argument);
        }
    }
    if (names.empty()) names = {"nose", "hand", "pimple"};
    try {
        for (const std::string& name : names) mira::measure(mira::outingCalled(name), shots);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mira-eyes: %s\n", error.what());
        return 1;
    }
}
