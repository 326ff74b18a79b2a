/*
 * Reads the command line into Options, and picks a data folder when none was named. Arguments are
 * taken from left to right, so a repeated option's last value wins, and the first bad one throws.
 */
#include "desktop/Options.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/host/Launching.h"

namespace mira {
namespace {

std::string usersDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; a relative one would depend on where the game was started, so
    // it falls through to HOME.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/miras-big-day";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/miras-big-day";
    throw std::runtime_error("there is no home folder to keep progress in; name a folder with --data");
}

}  // namespace

const char* const Options::kHelp = R"(Mira's Big Day

usage: mira [--data DIR] [--size WxH] [--verbose] [--help]

  --data DIR   keep progress and photos here (default: $XDG_DATA_HOME/miras-big-day)
  --size WxH   the window's size (default: 600x960, less on a small screen)
  --verbose    print the debug log
  --help       print this

The mouse or a touch is the finger, Esc goes back, and the arrow keys tilt.
)";

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        // Steps the loop's own iterator on to the value, so the loop won't read that value as an
        // option. With --data as the last word, the step reaches the end and this throws "--data
        // needs a value". The name still refers to the option, not to the value.
        const auto value = [&]() -> const std::string& {
            if (++argument == arguments.end() || argument->empty())
                throw std::runtime_error(name + " needs a value");
            return *argument;
        };
        if (name == "--data") {
            options.dataFolder = value();
        } else if (name == "--size") {
            options.size = engine::parseSize(value());
            if (!options.size)
                throw std::runtime_error("--size needs a width and a height in pixels, such as 600x960");
        } else if (name == "--verbose") {
            options.isVerbose = true;
        } else if (name == "--help") {
            options.wantsHelp = true;
        } else {
            throw std::runtime_error("unknown option " + name + "; try --help");
        }
    }
    // Looked up last and not for --help, so help can be printed even where HOME is unset.
    if (options.dataFolder.empty() && !options.wantsHelp) options.dataFolder = usersDataFolder();
    return options;
}

}  // namespace mira
