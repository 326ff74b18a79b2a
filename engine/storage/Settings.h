// The key-value store that outlives a run. Reads come from memory; flush() hands all changes at once to a
// writer thread of its own, so that no frame waits for the disk.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, int, float, std::string>;
    static constexpr const char* kFileName = "settings.json";

    /// A damaged file is kept aside under another name, and the store starts empty.
    explicit Settings(const std::string& folder);
    /// Finishes the write that is due.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A missing key, or a value of another type, reads as false, 0 or empty.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    float getFloat(const std::string& key) const { return get<float>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }
    const std::map<std::string, Value>& all() const { return values_; }

    void set(const std::string& key, Value value);
    /// Hands every value over to be written in one piece, and returns at once; free when nothing changed.
    /// A write replaces the file whole (write, sync, rename), so the file always holds the values of one
    /// flush. A failure is logged, leaves the last good file, and is made up for by the next flush.
    void flush();
    /// set(), then flush().
    void store(const std::string& key, Value value);
    /// Waits until what was handed over is on disk: before the game goes to the background or quits. False
    /// when the last write failed.
    bool finishWriting();

private:
    template <class T>
    T get(const std::string& key) const {
        const auto entry = values_.find(key);
        const T* value = entry != values_.end() ? std::get_if<T>(&entry->second) : nullptr;
        return value ? *value : T{};
    }

    class Writer;

    std::map<std::string, Value> values_;
    bool isDirty_ = false;
    std::unique_ptr<Writer> writer_;
};

Settings& settings();

}  // namespace engine
