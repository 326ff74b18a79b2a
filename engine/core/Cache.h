// Shares loaded assets by name, and lets go of those that nobody else holds.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Cache {
public:
    /// What `load()` gave for this name. A failure (null) is remembered too, so that it is reported once.
    template <class T, class Loader>
    Ref<T> get(const std::string& name, Loader load) {
        if (!entries_.contains(name)) {
            const Ref<T> loaded = load();
            entries_[name] = loaded;
        }
        return dynamic_cast<T*>(entries_[name].get());
    }

    void dropUnused() {
        // One asset may be the last holder of another, as a skeleton is of its atlas page.
        const auto isUnused = [](const auto& entry) { return entry.second && !entry.second->isShared(); };
        while (std::erase_if(entries_, isUnused) > 0) continue;
    }

    void forget(const std::string& name) { entries_.erase(name); }
    /// Holds an asset until the engine goes, whether a scene uses it or not: for what nearly every scene
    /// change needs, which would otherwise be loaded again each time.
    void keep(Ref<Object> asset) {
        if (asset) kept_.push_back(std::move(asset));
    }
    size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, Ref<Object>> entries_;
    std::vector<Ref<Object>> kept_;
};

Cache& assetCache();

}  // namespace engine
