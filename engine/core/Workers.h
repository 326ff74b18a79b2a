// A few threads for work that needs no node, no Ref and no GL call, such as decoding a picture before its
// first frame. Whoever needs the result first and finds the work not yet begun does it at once, so nothing
// waits on a queue and nothing depends on how many threads there are.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class Workers {
public:
    /// With no threads, posted jobs never run, and every result is made when it is first needed.
    explicit Workers(int threadCount);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Jobs that have not begun are dropped.
    ~Workers() { stop(); }

    /// Drops the jobs that have not begun, and waits for those that have. Jobs posted later never run.
    void stop();

    /// As many as help on this machine, leaving the thread that draws to itself.
    static int usefulThreadCount();

    /// The newest job begins first: what was asked for last is, more often than not, needed first, as a
    /// transition's own picture is needed before those of the scene that it hides.
    void post(std::function<void()> job);

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

Workers& workers();

/// A result that a worker makes ahead of need. Dropping the last handle before the work begins cancels it.
template <class Result>
class Prepared {
public:
    /// `work` runs on a worker, or on the thread that first asks for the result.
    static std::shared_ptr<Prepared> start(std::function<Result()> work) {
        const auto prepared = std::make_shared<Prepared>(std::move(work));
        workers().post([weak = std::weak_ptr<Prepared>(prepared)] {
            if (const std::shared_ptr<Prepared> alive = weak.lock()) alive->makeIfNotBegun();
        });
        return prepared;
    }

    explicit Prepared(std::function<Result()> work) : work_(std::move(work)) {}

    bool isReady() const {
        const std::scoped_lock lock(mutex_);
        return result_.has_value() || failure_;
    }

    /// Waits for a worker that has begun, and otherwise makes the result here. Work that threw throws again
    /// here, each time.
    Result& get() {
        makeIfNotBegun();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return result_.has_value() || failure_; });
        if (failure_) std::rethrow_exception(failure_);
        return *result_;
    }

private:
    void makeIfNotBegun() {
        std::function<Result()> work;
        {
            const std::scoped_lock lock(mutex_);
            if (!work_) return;
            work = std::exchange(work_, nullptr);
        }
        // On a worker an exception would end the game, and anywhere it would leave the waiters waiting.
        try {
            Result result = work();
            const std::scoped_lock lock(mutex_);
            result_ = std::move(result);
        } catch (...) {
            const std::scoped_lock lock(mutex_);
            failure_ = std::current_exception();
        }
        done_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::function<Result()> work_;
    std::optional<Result> result_;
    std::exception_ptr failure_;
};

}  // namespace engine
