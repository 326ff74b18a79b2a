/*
 * Keeps settings in memory and has a thread of its own write them as one JSON file. set() changes
 * values_ and marks them dirty, flush() hands a copy of the whole map to the Writer, and serve()
 * writes it outside the lock. values_, isDirty_ and pending_ have no lock, so calls must not
 * overlap between threads; due_, isWriting_ and hasFailed_ are shared with the writer thread under
 * mutex_.
 */
#include "engine/storage/Settings.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsJson.h"

namespace engine {
namespace {

void keepAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    // A rename would replace an earlier copy, so a free name is sought: .damaged, then .damaged-2,
    // .damaged-3 and so on.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
        aside = formatText("%s.damaged-%d", path.c_str(), n);
    std::filesystem::rename(path, aside, ignored);
    logError("%s is damaged; it is kept as %s and the game starts afresh", path.c_str(), aside.c_str());
}

}  // namespace

/// Writes the newest values handed over. Values handed over while a write runs wait for it, and only the
/// newest of them are written next: each is a whole store, so nothing is lost by skipping the older.
class Settings::Writer {
public:
    explicit Writer(std::string path)
        : path_(std::move(path)), thread_([this](const std::stop_token& stop) { serve(stop); }) {}

    /// The thread finishes what is due before it ends.
    ~Writer() {
        thread_.request_stop();
        wake_.notify_all();
    }

    void handOver(std::map<std::string, Value> values) {
        {
            const std::scoped_lock lock(mutex_);
            due_ = std::move(values);
        }
        wake_.notify_all();
    }

    bool finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !due_ && !isWriting_; });
        return !hasFailed_;
    }

    bool hasFailed() {
        const std::scoped_lock lock(mutex_);
        return hasFailed_;
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait still returns true while values are due, so they are
        // written before the loop ends.
        while (wake_.wait(lock, stop, [this] { return due_.has_value(); })) {
            const std::map<std::string, Value> values = *std::exchange(due_, std::nullopt);
            isWriting_ = true;
            lock.unlock();
            // Text that isn't valid UTF-8 gets replacement characters. By default dump() would
            // throw, and an exception leaving this thread would end the program.
            const std::string text =
                toJson(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
            const bool isWritten = writeFileAtomically(path_, text + "\n");
            lock.lock();
            isWriting_ = false;
            hasFailed_ = !isWritten;
            idle_.notify_all();
        }
    }

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::optional<std::map<std::string, Value>> due_;
    bool isWriting_ = false;
    bool hasFailed_ = false;
    // Declared last, so that it starts once the other members exist and is joined before they go.
    std::jthread thread_;
};

Settings::Settings(const std::string& folder) {
    const std::string path = folder + kFileName;
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        // With exceptions off, bad JSON gives a discarded value, which isn't an object. An
        // unreadable or empty file goes the same way.
        const auto stored = nlohmann::json::parse(readFile(path).value_or(""), nullptr, false);
        if (stored.is_object()) {
            for (const auto& [key, json] : stored.items()) {
                if (std::optional<Value> value = settingFromJson(json)) values_[key] = std::move(*value);
            }
        } else {
            keepAside(path);
        }
    }
    writer_ = std::make_unique<Writer>(path);
}

// Defined here, where Writer is a complete type, as the unique_ptr needs to destroy it.
Settings::~Settings() = default;

void Settings::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // The type counts too: int 1 replaced by float 1 is a change.
    isDirty_ = isDirty_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::flush() {
    if (!isDirty_ && !writer_->hasFailed()) return;
    writer_->handOver(values_);
    isDirty_ = false;
}

void Settings::store(const std::string& key, Value value) {
    set(key, std::move(value));
    flush();
}

bool Settings::finishWriting() {
    // The list is emptied first, so a callback may call expect() without disturbing the loop.
    for (const std::shared_ptr<Pending>& pending : std::exchange(pending_, {})) pending->complete();
    return writer_->finish();
}

void Settings::Pending::complete() {
    // Cleared before the call, so a callback that comes back here does nothing.
    if (complete_) std::exchange(complete_, nullptr)();
}

std::shared_ptr<Settings::Pending> Settings::expect(std::function<void()> complete) {
    std::erase_if(pending_, [](const std::shared_ptr<Pending>& pending) { return pending->isComplete(); });
    return pending_.emplace_back(std::make_shared<Pending>(std::move(complete)));
}

}  // namespace engine
