// mira-drive: reads one command a line and answers each with one line of JSON. See tools/driver/README.md.
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>

#include "driver/CommandLine.h"
#include "driver/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/host/Launching.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsJson.h"

namespace mira {
namespace {

using namespace engine;
using nlohmann::json;

constexpr const char* kUsage =
    "usage: mira-drive --data DIR [--seed N] [--size 600x960]\n"
    "Runs the game without a window or a clock, on the data folder DIR, and reads one command a line from "
    "its\n"
    "input, answering each with one line of JSON. The same seed and commands give the same run. Commands:\n"
    "  set KEY JSON        wait SECONDS        down X Y   move X Y   up X Y   back   tilt X Y Z\n"
    "  background          foreground          shot FILE           bench FRAMES        state\n"
    "Points are window units, 768 x 1024 from the lower left. tools/driver/README.md tells what each does.";

/// The words of one command.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Reads up to the next space, or up to where the type stops fitting: as an int, "5x" gives 5
    // and leaves the x for the next read, or for end() to refuse.
    template <class T>
    T next() {
        T value{};
        if (!(stream_ >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    template <class T>
    T last() {
        const T value = next<T>();
        end();
        return value;
    }
    // Braces evaluate their items from left to right, so X is read before Y. The arguments of a
    // plain function call have no such order.
    Vec2 point() { return {next<float>(), last<float>()}; }
    std::string rest() {
        std::string text;
        // Skips the spaces before the text but keeps those inside it, so a file name or a JSON
        // string may contain spaces.
        if (!std::getline(stream_ >> std::ws, text)) throw std::runtime_error("an argument is missing");
        return text;
    }
    void end() {
        if (std::string more; stream_ >> more) throw std::runtime_error("unexpected \"" + more + "\"");
    }

private:
    std::istringstream stream_;
};

// `per` is the number of parts that a unit is cut into: 12.34 with 10 becomes 123.4, then 123,
// then 12.3. With 1000, three decimals stay.
double rounded(double value, double per = 10) { return std::round(value * per) / per; }

json describe(const SeenNode& node) {
    // Indexed by SeenNode::Kind, so the order has to match the enumerators, and a new kind needs
    // its key here.
    constexpr const char* kKeys[] = {"image", "text", "skeleton"};
    const Rect& box = node.box;
    json out = {
        {kKeys[int(node.kind)], node.name},
        {"box", {rounded(box.left()), rounded(box.bottom()), rounded(box.right()), rounded(box.top())}}};
    if (node.kind != SeenNode::Kind::Skeleton) {
        out["opacity"] = node.opacity;
        return out;
    }
    out["animation"] = node.animation;
    out["slots"] = node.slots;
    // The "bones" key comes into being with the first bone, so a skeleton without bones has none.
    for (const auto& [name, at] : node.bones) out["bones"][name] = {rounded(at.x), rounded(at.y)};
    return out;
}

json state(Driver& driver) {
    // screens() launches the game if need be, so the readings below are taken from a game that has
    // started.
    json out = {{"screens", driver.screens()}, {"nodes", json::array()}, {"host", json::array()}};
    out["time"] = rounded(driver.time(), 1000);
    out["transition"] = director().isInTransition();
    out["input"] = dispatcher().isEnabled();
    out["settings"] = toJson(settings().all());
    out["looping"] = audio().looping();
    for (const SeenNode& node : driver.nodes()) out["nodes"].push_back(describe(node));
    // Taking the events empties the list of host calls, so a second "state" straight after the
    // first doesn't repeat them.
    const Driver::Events events = driver.takeEvents();
    out["sounds"] = events.sounds;
    out["missing"] = events.missing;
    for (const HostCall& call : events.host) {
        // A call becomes one flat array, the method first and its arguments after it, such as
        // ["showMessageBox", text, title].
        json& entry = out["host"].emplace_back(json::array({call.method}));
        for (const JavaValue& argument : call.arguments) {
            std::visit([&](const auto& value) { entry.push_back(value); }, argument);
        }
    }
    return out;
}

json bench(Driver& driver, int frames) {
    if (frames < 1) throw std::runtime_error("bench needs at least one frame");
    Driver::Measurements measured;
    driver.measure(&measured);
    // These are ordinary steps: the game moves on by `frames` steps, and a watcher would run after
    // each.
    for (int i = 0; i < frames; ++i) driver.step();
    driver.measure(nullptr);
    const auto summary = [](const Timings& times) -> json {
        const auto at = [&](double share) { return rounded(times.percentile(share), 1000); };
        // With 100 frames, p99 is the sample at index 0.99 * 99 = 98.01, rounded to 98: the
        // longest but one.
        return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
    };
    return {{"step_ms", summary(measured.step)},
            {"frame_ms", summary(measured.frame)},
            {"draw_calls", measured.drawCalls}};
}

void set(Driver& driver, Words& words) {
    const auto key = words.next<std::string>();
    // The last argument keeps the parser from throwing: malformed text comes back as a discarded
    // value for settingFromJson() to judge. The library's own exceptions aren't
    // std::runtime_error, so one thrown here would get past converse() and end the program.
    const auto value = settingFromJson(json::parse(words.rest(), nullptr, false));
    if (!value) throw std::runtime_error("the value must be a JSON bool, number or string");
    if (!driver.set(key, *value))
        throw std::runtime_error("the setting is kept, but can't be written to disk");
}

json run(Driver& driver, Words words) {
    const auto command = words.next<std::string>();
    // end() comes before state(), so a line with a word too many is refused without using up the
    // events.
    if (command == "state") return words.end(), state(driver);
    if (command == "bench") return bench(driver, words.last<int>());
    if (command == "set") {
        set(driver, words);
    } else if (command == "wait") {
        const auto seconds = words.last<double>();
        if (seconds < 0) throw std::runtime_error("time only runs forward");
        driver.wait(seconds);
    } else if (command == "down") {
        driver.down(words.point());
    } else if (command == "move") {
        driver.move(words.point());
    } else if (command == "up") {
        driver.up(words.point());
    } else if (command == "tilt") {
        driver.tilt({words.next<float>(), words.next<float>(), words.last<float>()});
    } else if (command == "back") {
        words.end(), driver.back();
    } else if (command == "background") {
        words.end(), driver.background();
    } else if (command == "foreground") {
        words.end(), driver.foreground();
    } else if (command == "shot") {
        const std::string file = words.rest();
        if (!driver.picture().savePng(file)) throw std::runtime_error("can't write " + file);
    } else {
        throw std::runtime_error("unknown command \"" + command + "\"");
    }
    // A command with nothing to tell still answers, with {}, so that answers and input lines stay
    // in step.
    return json::object();
}

std::optional<uint64_t> parseSeed(const std::string& text) {
    uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // Without the check on `stop`, "12x" would pass as 12. A minus sign doesn't fit an unsigned
    // number, so "-1" is refused, as are an empty text and a number beyond 64 bits.
    return error == std::errc() && stop == end ? std::optional(seed) : std::nullopt;
}

Driver::Options parseOptions(const std::vector<std::string>& arguments) {
    using commandLine::WrongArgument;
    Driver::Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Bound before valueOf() moves `i`, so it still names the option once the value has been
        // read.
        const std::string& option = arguments[i];
        // Checked before the value is read, so that an unknown option at the end of the line is
        // reported as unknown and not as lacking a value.
        if (option != "--data" && option != "--seed" && option != "--size")
            throw WrongArgument("there is no option " + option);
        const std::string& value = commandLine::valueOf(arguments, i);
        if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--seed") {
            const auto seed = parseSeed(value);
            if (!seed) throw WrongArgument("--seed takes a whole number from 0 up, not \"" + value + "\"");
            options.seed = *seed;
        } else if (const auto size = parseSize(value)) {
            options.size = *size;
        } else {
            throw WrongArgument("--size takes a width and a height, such as 600x960, not \"" + value + "\"");
        }
    }
    // Covers both a missing --data and one given an empty value.
    if (options.dataFolder.empty())
        throw WrongArgument("--data DIR is needed: the folder that the game keeps");
    return options;
}

void converse(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        json answer;
        try {
            // A command that fails with a std::runtime_error is answered with its message and the
            // loop goes on. A blank line ends up there too, since it has no command to read.
            answer = run(driver, Words(line));
        } catch (const std::runtime_error& error) {
            answer = {{"error", error.what()}};
        }
        // Bytes that aren't valid UTF-8, say from an echoed command, are replaced, where the
        // default would be to throw. The indent of -1 keeps the answer on one line, and endl
        // flushes it, so that a program waiting at the other end of a pipe gets it before it sends
        // the next command.
        std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace mira

int main(int argc, char** argv) {
    return mira::commandLine::run("mira-drive", mira::kUsage, argc, argv, [](const auto& arguments) {
        // The options are parsed before the driver is built, so a wrong argument ends the tool
        // before the data folder or GL is touched. What the constructor throws goes to
        // commandLine::run(), which prints it and gives 1.
        mira::Driver driver(mira::parseOptions(arguments));
        mira::converse(driver);
        return 0;
    });
}
