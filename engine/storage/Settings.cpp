#include "engine/storage/Settings.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsJson.h"

namespace engine {
namespace {

void keepAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
        aside = formatText("%s.damaged-%d", path.c_str(), n);
    std::filesystem::rename(path, aside, ignored);
    logError("%s is damaged; it is kept as %s and the game starts afresh", path.c_str(), aside.c_str());
}

}  // namespace

Settings::Settings(const std::string& folder) : path_(folder + kFileName) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return;
    const auto stored = nlohmann::json::parse(readFile(path_).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        keepAside(path_);
        return;
    }
    for (const auto& [key, json] : stored.items()) {
        if (std::optional<Value> value = settingFromJson(json)) values_[key] = std::move(*value);
    }
}

void Settings::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    isDirty_ = isDirty_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

bool Settings::flush() {
    if (!isDirty_) return true;
    const std::string text = toJson(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    isDirty_ = !writeFileAtomically(path_, text + "\n");
    return !isDirty_;
}

bool Settings::store(const std::string& key, Value value) {
    set(key, std::move(value));
    return flush();
}

}  // namespace engine
