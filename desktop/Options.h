// The desktop game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace mira {

struct Options {
    static const char* const kHelp;

    std::string dataFolder;
    std::optional<engine::Size> size;
    bool isVerbose = false;
    bool wantsHelp = false;

    /// Throws std::runtime_error, with one line for the user, on a bad option.
    static Options parse(const std::vector<std::string>& arguments);
};

}  // namespace mira
