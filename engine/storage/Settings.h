// The key-value store that outlives a run. Reads come from memory; flush() hands all changes at once to a
// writer thread of its own, so that no frame waits for the disk.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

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
    /// Completes the entries still under way, then waits until what was handed over is on disk: before the
    /// game goes to the background or quits. False when the last write failed.
    bool finishWriting();

    /// Values that can be set only once work under way is done, such as a photo's entry, which waits for a
    /// worker to write its file.
    class Pending {
    public:
        explicit Pending(std::function<void()> complete) : complete_(std::move(complete)) {}
        /// Sets the values, on the game's thread; the second time it does nothing.
        void complete();
        bool isComplete() const { return !complete_; }

    private:
        std::function<void()> complete_;
    };
    /// `complete` sets the values and flushes. It runs once: when its owner completes it, or else in
    /// finishWriting(), which the game calls as it goes to the background and the engine as it ends, so that
    /// neither loses them.
    std::shared_ptr<Pending> expect(std::function<void()> complete);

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
    std::vector<std::shared_ptr<Pending>> pending_;
    std::unique_ptr<Writer> writer_;
};

Settings& settings();

}  // namespace engine
