// How the tools take their command line: each says what it takes, and refuses a wrong argument before any
// work.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mira::commandLine {

/// A word on the command line that the tool can't take, and why: the tool prints it, points to --help and
/// ends with kWrongArgument.
struct WrongArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kWrongArgument = 2;

/// The whole number that follows `option`.
int wholeNumber(const std::string& option, const std::string& text);
/// The word that follows `option`, at `i` in the arguments, which moves on to it.
const std::string& valueOf(const std::vector<std::string>& arguments, size_t& i);
/// Refuses any of `names` that isn't among `known`, and lists those that are.
void requireKnown(const std::vector<std::string>& names, const std::vector<std::string>& known,
                  const std::string& what);

/// Runs a tool. --help or -h anywhere prints `usage` and gives 0 at once; a WrongArgument prints
/// "TOOL: problem" and a pointer to --help and gives 2; any other error prints "TOOL: problem" and gives 1.
int run(const char* tool, const std::string& usage, int argc, char** argv,
        const std::function<int(const std::vector<std::string>&)>& work);

}  // namespace mira::commandLine
