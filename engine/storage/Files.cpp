#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const std::string& path) {
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").string();
}

bool writeAndSync(const std::string& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(size_t(written));
    }
    const bool isSafe = content.empty() && fsync(file) == 0;
    return close(file) == 0 && isSafe;
}

/// Makes a rename last, so that files reach the disk in the order in which they were saved.
void syncFolderOf(const std::string& path) {
    const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : assetFolder_(asFolder(assetFolder)), writableFolder_(asFolder(writableFolder)) {}

std::string Files::pathOf(const std::string& file) const {
    return file.starts_with('/') ? file : assetFolder_ + file;
}

bool Files::exists(const std::string& file) const {
    std::error_code ignored;
    return fs::is_regular_file(pathOf(file), ignored);
}

std::optional<std::string> Files::readAsset(const std::string& file) const {
    std::optional<std::string> content = readFile(pathOf(file));
    if (!content) reportMissing(file, "can't be read");
    return content;
}

// The size comes from the opened file itself: a file replaced by another between a look at its size and its
// opening would otherwise read short, and be taken for a damaged one.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    std::string content(size_t(size), '\0');
    if (!in.read(content.data(), std::streamsize(size))) return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    const std::string unfinished = path + ".part";
    if (!writeAndSync(unfinished, content) || rename(unfinished.c_str(), path.c_str()) != 0) {
        logError("can't write %s: %s", path.c_str(), std::strerror(errno));
        unlink(unfinished.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace engine
