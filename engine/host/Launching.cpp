/*
 * Stateless helpers for starting up, which report failure through what they return.
 */
#include "engine/host/Launching.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string assetFolderOfProgram() {
    std::error_code ignored;
    // /opt/game/bin/play gives /opt/game/assets. If the link can't be read, the empty path leaves
    // the relative folder "assets".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::optional<std::string> prepareDataFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // A folder that already exists is no error above, yet may be closed to this user, so access is
    // checked as well.
    if (!error && access(path.c_str(), R_OK | W_OK | X_OK) == 0) return std::nullopt;
    return "can't use the data folder " + path + ": " + (error ? error.message() : std::strerror(errno));
}

std::optional<Size> parseSize(const std::string& text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // Parsing must use up the whole text, so "600px" and the "960x2" of "600x960x2" are
        // refused. Zero stands for any refusal; empty and overflowing digits leave the value at 0,
        // which the range check turns away.
        return std::from_chars(digits.data(), end, value).ptr == end && value >= 64 && value <= 8192 ? value
                                                                                                     : 0;
    };
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const Size size{float(side(text.substr(0, cross))), float(side(text.substr(cross + 1)))};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace engine
