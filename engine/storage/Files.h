// Where the assets lie and where the game may write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// A full path, ending in a slash.
    const std::string& writableFolder() const { return writableFolder_; }

    // `file` is the name of an asset, or a full path.

    bool exists(const std::string& file) const;
    /// A file that can't be read is reported.
    std::optional<std::string> readAsset(const std::string& file) const;

private:
    std::string pathOf(const std::string& file) const;

    std::string assetFolder_;
    std::string writableFolder_;
};

Files& files();

std::optional<std::string> readFile(const std::string& path);
/// Writes, syncs and renames, so that the path holds the old content or the new. A failure is logged.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
