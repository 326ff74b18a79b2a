/*
 * Turns argv into words, passes them to a tool's own work, and turns an exception from it into a
 * message on stderr and an exit code. The helpers report a bad word by throwing WrongArgument, so
 * they belong inside that work, where run() catches it.
 */
#include "driver/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace mira::commandLine {

int wholeNumber(const std::string& option, const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that doesn't fit: "12x" gives 12 with `stop` at the
    // x, so the text is refused. A minus sign is accepted, a plus sign isn't.
    if (error != std::errc() || stop != end || text.empty())
        throw WrongArgument(option + " takes a whole number, not \"" + text + "\"");
    return number;
}

const std::string& valueOf(const std::vector<std::string>& arguments, size_t& i) {
    if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
        throw WrongArgument(arguments[i] + " needs a value after it");
    // Leaves `i` on the value, so that the caller's own ++i lands on the next option.
    return arguments[++i];
}

void requireKnown(const std::vector<std::string>& names, const std::vector<std::string>& known,
                  const std::string& what) {
    for (const std::string& name : names) {
        if (std::ranges::find(known, name) != known.end()) continue;
        std::string list;
        for (const std::string& each : known) list += "\n  " + each;
        throw WrongArgument("there is no " + what + " called \"" + name + "\". There are:" + list);
    }
}

int run(const char* tool, const std::string& usage, int argc, char** argv,
        const std::function<int(const std::vector<std::string>&)>& work) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::any_of(arguments,
                            [](const std::string& word) { return word == "--help" || word == "-h"; })) {
        std::printf("%s\n", usage.c_str());
        return 0;
    }
    try {
        return work(arguments);
    } catch (const WrongArgument& wrong) {
        std::fprintf(stderr, "%s: %s\nSee %s --help.\n", tool, wrong.what(), tool);
        return kWrongArgument;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
        return 1;
    }
}

}  // namespace mira::commandLine
