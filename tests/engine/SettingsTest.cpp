#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>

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

// The file being written is a pipe that nobody reads, so that the write stalls until the test reads it.
TEST_F(Storing, TheGameGoesOnWhileTheDiskStalls) {
    const std::string unfinished = folder.path() + Settings::kFileName + ".part";
    ASSERT_EQ(mkfifo(unfinished.c_str(), 0600), 0);
    settings().store("count", 1);
    settings().set("count", 2);
    EXPECT_EQ(settings().getInt("count"), 2);

    std::ifstream pipe(unfinished);
    const std::string written{std::istreambuf_iterator<char>(pipe), {}};
    EXPECT_THAT(written, testing::HasSubstr("\"count\": 1"));
    // A pipe can't be synced, so that write fails, and leaves the file as it was.
    EXPECT_FALSE(settings().finishWriting());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("can't write")));
    EXPECT_FALSE(files().exists(folder.path() + Settings::kFileName));
    settings().flush();
    EXPECT_TRUE(settings().finishWriting());
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 2);
}

TEST_F(Storing, AStoreThatGoesFinishesItsWrite) {
    const ScratchFolder elsewhere;
    const std::string large(std::size_t{8} << 20, 'm');
    {
        Settings going(elsewhere.path());
        going.store("name", large);
    }
    EXPECT_EQ(Settings(elsewhere.path()).getString("name").size(), large.size());
}

}  // namespace
}  // namespace mira
