#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "support/OnStage.h"

namespace mira {
namespace {

using Storing = OnStage;

TEST_F(Storing, ValuesComeBackWithTheirTypesOnceFlushed) {
    settings().set("flag", true);
    settings().set("count", -7);
    settings().set("ratio", 1.0f);
    settings().set("name", std::string("Mira \"M\"\n"));
    EXPECT_THAT(Settings(folder.path()).all(), testing::IsEmpty());
    settings().flush();
    EXPECT_TRUE(settings().finishWriting());
    const Settings stored(folder.path());
    EXPECT_EQ(stored.all(), settings().all());
    EXPECT_EQ(stored.getInt("name"), 0);
    EXPECT_EQ(stored.getString("nothing"), "");
}

TEST_F(Storing, AFlushWithoutAChangeWritesNothing) {
    settings().store("count", 1);
    settings().finishWriting();
    std::filesystem::remove(folder.path() + Settings::kFileName);
    settings().store("count", 1);
    settings().finishWriting();
    EXPECT_FALSE(files().exists(folder.path() + Settings::kFileName));
}

TEST_F(Storing, EachDamagedFileIsKeptAsideAndTheStoreStartsAfresh) {
    for (const std::string damage : {"{\"Coin_Count\": 1", "[]"}) {
        writeFile(Settings::kFileName, damage);
        EXPECT_THAT(Settings(folder.path()).all(), testing::IsEmpty());
    }
    EXPECT_EQ(readFile(folder.path() + "settings.json.damaged"), "{\"Coin_Count\": 1");
    EXPECT_EQ(readFile(folder.path() + "settings.json.damaged-2"), "[]");
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(Storing, OnAFullDiskTheLastGoodFileStaysAndTheNextFlushMakesUpForIt) {
    settings().store("count", 1);
    settings().finishWriting();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{4, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    settings().store("count", 2);
    EXPECT_FALSE(settings().finishWriting());
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("can't write")));
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 1);
    settings().flush();
    EXPECT_TRUE(settings().finishWriting());
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 2);
}

/// Long enough for any write that a flush hands over, and short enough that a test fails instead of hanging.
constexpr auto kPatience = std::chrono::seconds(10);

/// Reads the pipe once the test lets it, or after kPatience, so that a writer that waits for it never hangs.
class Reader {
public:
    explicit Reader(const std::string& pipe)
        : thread_([this, pipe, letRead = letRead_.get_future()] {
              hasWaitedInVain_ = letRead.wait_for(kPatience) == std::future_status::timeout;
              std::ifstream in(pipe);
              written_.assign(std::istreambuf_iterator<char>(in), {});
          }) {}

    /// What was written to the pipe, and whether the test had to wait for it.
    std::pair<std::string, bool> read() {
        letRead_.set_value();
        thread_.join();
        return {written_, hasWaitedInVain_};
    }

private:
    std::promise<void> letRead_;
    std::string written_;
    bool hasWaitedInVain_ = false;
    std::jthread thread_;
};

// The file being written is a pipe that nobody reads, so that the write stalls until the test reads it.
TEST_F(Storing, TheGameGoesOnWhileTheDiskStalls) {
    const std::string unfinished = folder.path() + Settings::kFileName + ".part";
    ASSERT_EQ(mkfifo(unfinished.c_str(), 0600), 0);
    Reader reader(unfinished);
    settings().store("count", 1);
    settings().set("count", 2);
    EXPECT_EQ(settings().getInt("count"), 2);

    const auto [written, hasWaited] = reader.read();
    EXPECT_FALSE(hasWaited) << "the flush waited for the disk";
    EXPECT_THAT(written, testing::HasSubstr("\"count\": 1"));
    // A pipe can't be synced, so that write fails, and leaves the file as it was.
    EXPECT_FALSE(settings().finishWriting());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("can't write")));
    EXPECT_FALSE(files().exists(folder.path() + Settings::kFileName));
    settings().flush();
    EXPECT_TRUE(settings().finishWriting());
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 2);
}

/// Whether the thread of this process sleeps, as one that waits for another thread to end does.
bool isAsleep(pid_t thread) {
    std::ifstream stat(formatText("/proc/self/task/%d/stat", int(thread)));
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && line.compare(nameEnd, 3, ") S") == 0;
}

/// Waits, for kPatience at most, until `isDone` says yes.
bool await(const std::function<bool()>& isDone) {
    for (const auto giveUp = std::chrono::steady_clock::now() + kPatience; !isDone();
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
    }
    return true;
}

// The first write stalls on a pipe that it fills, so that the second is still due when the store is told to
// go, and its writer goes on only once the store waits for it.
TEST_F(Storing, AStoreThatGoesFinishesTheWriteThatIsDue) {
    const ScratchFolder elsewhere;
    const std::string unfinished = elsewhere.path() + Settings::kFileName + ".part";
    ASSERT_EQ(mkfifo(unfinished.c_str(), 0600), 0);
    const int pipe = open(unfinished.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    auto going = std::make_unique<Settings>(elsewhere.path());
    going->store("name", std::string(std::size_t{1} << 20, 'm'));
    EXPECT_TRUE(await([pipe] {
        int held = 0;
        return ioctl(pipe, FIONREAD, &held) == 0 && held > 0;
    })) << "the first write never began";
    going->store("count", 2);
    std::atomic<pid_t> ending = 0;
    std::jthread end([&] {
        ending = gettid();
        going.reset();
    });
    EXPECT_TRUE(await([&] { return ending != 0 && isAsleep(ending); })) << "the store never waited";

    fcntl(pipe, F_SETFL, 0);
    for (std::array<char, 1 << 16> buffer{}; read(pipe, buffer.data(), buffer.size()) > 0;) {
    }
    close(pipe);
    end.join();
    EXPECT_EQ(Settings(elsewhere.path()).getInt("count"), 2);
}

}  // namespace
}  // namespace mira
