// mira-eyes: plays the levels in which Mira faces the player, and tells how much of either of her eyes each
// tool, arrow and burst hides at its worst moment, while it is carried as well as where it is laid.
//
//     build/bin/mira-eyes [--shots DIR] [OUTING...]      # nose, hand and pimple by default
//
// With a folder, it keeps a picture of each worst moment, and one after every step, with her eyes as measured
// painted over them, to check them against her eyes open, shut and crying.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "driver/CommandLine.h"
#include "player/Eyes.h"
#include "player/Outings.h"

namespace mira {
namespace {

/// Paints the measured eyes over a picture of the window.
void markEyes(engine::Image& picture, const Eyes& eyes) {
    constexpr engine::Size kWindow{768, 1024};
    for (size_t side = 0; side < 2; ++side) {
        const engine::Color mark = side == 0 ? engine::Color{0, 200, 255} : engine::Color{255, 0, 200};
        for (Vec2 point : eyes.points[side]) {
            const int x = int(point.x * float(picture.width) / kWindow.width);
            const int row = int((kWindow.height - point.y) * float(picture.height) / kWindow.height);
            if (x < 0 || row < 0 || x >= picture.width || row >= picture.height) continue;
            engine::Color& pixel = picture.at(x, row);
            pixel = {uint8_t((pixel.r + mark.r) / 2), uint8_t((pixel.g + mark.g) / 2),
                     uint8_t((pixel.b + mark.b) / 2)};
        }
    }
}

/// A picture's name without its ".png", and nothing in it that a file name would trip over.
std::string fileName(std::string name) {
    if (name.ends_with(".png")) name.resize(name.size() - 4);
    std::replace_if(
        name.begin(), name.end(), [](char letter) { return !std::isalnum(uint8_t(letter)); }, '-');
    return name;
}

void measure(const Outing& outing, const std::string& shots) {
    Player player;
    outing.reach(player);
    player.setPace(EyeWatch::kCarryingPace);
    Driver& driver = player.driver();
    EyeWatch watch;
    std::string step;
    const auto folder = std::filesystem::path(shots) / outing.name;
    if (!shots.empty()) std::filesystem::create_directories(folder);
    const auto save = [&](const Eyes& eyes, const std::string& name) {
        engine::Image picture = driver.picture();
        markEyes(picture, eyes);
        (void)picture.savePng(folder / (fileName(name) + ".png"));
    };

    driver.watch([&] {
        const std::map<EyeWatch::Key, EyeWatch::Worst> before = watch.worst();
        engine::Canvas canvas = driver.compose();
        const std::optional<Eyes> eyes = watch.look(canvas, driver.screens().back(), step);
        if (!eyes || shots.empty()) return;
        for (const auto& [key, record] : watch.worst()) {
            const auto old = before.find(key);
            const float was = old == before.end() ? 0 : old->second.worstAtOnce();
            if (record.worstAtOnce() >= was + 0.05f) save(*eyes, "worst-" + key.first + "-" + key.second);
        }
    });
    int number = 0;
    for (const Step& next : outing.walkthrough) {
        step = next.name;
        player.play({next});
        if (shots.empty()) continue;
        engine::Canvas canvas = driver.compose();
        if (const std::optional<Eyes> eyes = findEyes(canvas)) {
            char name[64];
            std::snprintf(name, sizeof name, "step-%02d-", ++number);
            save(*eyes, name + step);
        }
    }
    driver.watch(nullptr);

    std::printf("%s: %d frames with her eyes in view\n", outing.name.c_str(), watch.framesSeen());
    std::printf("  %-12s %-32s %13s %13s\n", "", "", "at any moment", "for 1/4 s");
    std::printf("  %-12s %-32s %6s %6s %6s %6s  %s\n", "screen", "in front of her eyes", "left", "right",
                "left", "right", "worst in");
    for (const auto& [key, record] : watch.worst()) {
        std::printf("  %-12s %-32s %5.0f%% %5.0f%% %5.0f%% %5.0f%%  %s%s\n", key.first.c_str(),
                    key.second.c_str(), 100 * record.atOnce[0], 100 * record.atOnce[1],
                    100 * record.lingering[0], 100 * record.lingering[1], record.during.c_str(),
                    isMeantOverHerEyes(key.second) ? " (meant to)" : "");
    }
    std::fflush(stdout);
}

std::string usage() {
    std::string text =
        "usage: mira-eyes [--shots DIR] [OUTING...]\n"
        "Plays each outing with a child's steady hand and tells how much of Mira's eyes each thing in front "
        "of\n"
        "them hides. The outings in which she faces the player: nose, hand (its last scene) and pimple, the\n"
        "default. With --shots, keeps a picture of each worst moment in DIR. Any other outing may be named "
        "too:\n ";
    for (const std::string& name : outingNames()) text += " " + name;
    return text;
}

int measureAll(const std::vector<std::string>& arguments) {
    std::string shots;
    std::vector<std::string> names;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--shots") {
            shots = commandLine::valueOf(arguments, i);
        } else if (arguments[i].starts_with("-")) {
            throw commandLine::WrongArgument("there is no option " + arguments[i]);
        } else {
            names.push_back(arguments[i]);
        }
    }
    if (names.empty()) names = {"nose", "hand", "pimple"};
    commandLine::requireKnown(names, outingNames(), "outing");
    for (const std::string& name : names) measure(outingCalled(name), shots);
    return 0;
}

}  // namespace
}  // namespace mira

int main(int argc, char** argv) {
    return mira::commandLine::run("mira-eyes", mira::usage(), argc, argv, mira::measureAll);
}
