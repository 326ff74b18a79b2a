// The key-value store that outlives a run. Reads come from memory; flush() puts all changes on disk at once.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int, float, std::string>;
    static constexpr const char* kFileName = "settings.json";

    /// A damaged file is kept aside under another name, and the store starts empty.
    explicit Settings(const std::string& folder);

    // A missing key, or a value of another type, reads as false, 0 or empty.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    float getFloat(const std::string& key) const { return get<float>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }
    const std::map<std::string, Value>& all() const { return values_; }

    void set(const std::string& key, Value value);
    /// Free when nothing changed. A failure is logged, leaves the last good file, and is made up for by the
    /// next flush.
    bool flush();
    /// set(), then flush().
    bool store(const std::string& key, Value value);

private:
    template <class T>
    T get(const std::string& key) const {
        const auto entry = values_.find(key);
        const T* value = entry != values_.end() ? std::get_if<T>(&entry->second) : nullptr;
        return value ? *value : T{};
    }

    std::string path_;
    std::map<std::string, Value> values_;
    bool isDirty_ = false;
};

Settings& settings();

}  // namespace engine
