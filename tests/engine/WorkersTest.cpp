// The worker threads: what they drop, what a failing job leaves, and how they end with the engine.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Workers.h"
#include "engine/host/Launching.h"
#include "support/OnStage.h"

namespace mira {
namespace {

using engine::Prepared;
using engine::Workers;

/// Sets its promise when the job that holds it is let go, whether it ran or not.
struct LetGo {
    std::promise<void> promise;
    ~LetGo() { promise.set_value(); }
};

TEST(Workers, JobsNotBegunWhenTheyGoAreDropped) {
    auto workers = std::make_unique<Workers>(1);
    std::promise<void> begun, release;
    // Keeps the one worker busy, so that the second job can't begin before the release.
    workers->post([&] {
        begun.set_value();
        release.get_future().wait();
    });
    begun.get_future().wait();
    auto letGo = std::make_shared<LetGo>();
    // Taken before the move below, which leaves this pointer empty and the queued job as the
    // promise's holder.
    std::future<void> dropped = letGo->promise.get_future();
    std::atomic<bool> ran = false;
    workers->post([&ran, letGo = std::move(letGo)] { ran = true; });

    // On a thread of its own, because ending the workers waits for the running job, and that job
    // waits for the release below.
    std::jthread ending([&] { workers.reset(); });
    // Asked before the release, so a yes means that the drop didn't wait for the first job to end.
    const bool isDroppedAtOnce = dropped.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    release.set_value();
    ending.join();
    EXPECT_TRUE(isDroppedAtOnce);
    EXPECT_FALSE(ran);
}

using Preparing = OnStage;

TEST_F(Preparing, WorkThatThrowsThrowsForEveryoneWhoAsks) {
    for (const bool isOnAWorker : {true, false}) {
        std::promise<void> thrown;
        const auto failing = Prepared<int>::start([&, isOnAWorker]() -> int {
            // A second run would fail here with std::future_error, so the second get() has to
            // rethrow the first std::bad_alloc.
            if (isOnAWorker) thrown.set_value();
            throw std::bad_alloc();
        });
        // Makes sure that a worker has begun the work; in the other round get() may come first.
        if (isOnAWorker) thrown.get_future().wait();
        EXPECT_THROW(failing->get(), std::bad_alloc);
        EXPECT_TRUE(failing->isReady());
        EXPECT_THROW(failing->get(), std::bad_alloc);
    }
}

/// Notes when it goes, after what went before it.
struct Witness : engine::Node {
    Witness(std::atomic<int>& order, int& goneAt) : order(order), goneAt(goneAt) {}
    ~Witness() override { goneAt = ++order; }
    std::atomic<int>& order;
    int& goneAt;
};

TEST(EngineTeardown, WaitsForTheWorkersBeforeAnythingElseGoes) {
    std::atomic<int> order = 0;
    std::atomic<int> jobEndedAt = 0;
    int nodeGoneAt = 0;
    {
        // Locals go in reverse order, so the folder, host and context outlast the engine that uses
        // them.
        const ScratchFolder folder;
        RecordingHost host;
        const auto context = engine::WindowlessContext::create(kWindow);
        ASSERT_TRUE(context);
        engine::Engine engine(
            {engine::assetFolderOfProgram(), folder.path(), kWindow, 1, engine::AudioOutput::None}, host);
        Ref<Scene> scene = make<Scene>();
        scene->addChild(make<Witness>(order, nodeGoneAt));
        engine::director().replaceScene(scene);
        engine.step();
        // The director took the scene in the step above, so the witness now goes with the engine.
        scene = nullptr;
        std::promise<void> begun;
        engine::workers().post([&] {
            begun.set_value();
            // Keeps the job running while the engine starts to go. Without a wait for the workers,
            // the witness would take number 1 and the job number 2.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            jobEndedAt = ++order;
        });
        begun.get_future().wait();
    }
    EXPECT_EQ(jobEndedAt, 1);
    EXPECT_EQ(nodeGoneAt, 2);
}

}  // namespace
}  // namespace mira
