// What the engine was asked for lately, for tools that watch a run.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Journal {
public:
    struct Page {
        std::vector<std::string> sounds;
        std::set<std::string> missing;
    };

    /// Until this is called nothing piles up.
    void open() { isOpen_ = true; }
    Page takePage() { return std::exchange(page_, {}); }

    void noteSound(const std::string& file) {
        if (isOpen_) page_.sounds.push_back(file);
    }

    /// True the first time that this name is missed.
    bool noteMissing(const std::string& name) {
        if (isOpen_) page_.missing.insert(name);
        return everMissed_.insert(name).second;
    }

private:
    bool isOpen_ = false;
    Page page_;
    std::set<std::string> everMissed_;
};

Journal& journal();

}  // namespace engine
