#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {

/// Decoding pictures gains little beyond this, and the GL driver may want the other cores to draw.
constexpr int kMostThreads = 4;

Workers::Workers(int threadCount) {
    for (int i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Workers::stop() {
    std::deque<std::function<void()>> dropped;
    std::vector<std::jthread> ending;
    {
        const std::scoped_lock lock(mutex_);
        dropped.swap(jobs_);
        ending.swap(threads_);
        for (std::jthread& thread : ending) thread.request_stop();
    }
    wake_.notify_all();
    dropped.clear();
    // Joined outside the lock, which a worker takes to see the stop, and a job to post another.
    ending.clear();
}

int Workers::usefulThreadCount() {
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kMostThreads);
}

void Workers::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        if (threads_.empty()) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.back());
            jobs_.pop_back();
        }
        job();
    }
}

}  // namespace engine
