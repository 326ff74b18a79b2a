// An empty folder that goes away with its owner.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mira {

class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "mira-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
        path_ += '/';
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace mira
