#include <sys/resource.h>

#include <csignal>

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
    const Settings stored(folder.path());
    EXPECT_EQ(stored.all(), settings().all());
    EXPECT_EQ(stored.getInt("name"), 0);
    EXPECT_EQ(stored.getString("nothing"), "");
}

TEST_F(Storing, AFlushWithoutAChangeWritesNothing) {
    settings().store("count", 1);
    std::filesystem::remove(folder.path() + Settings::kFileName);
    settings().store("count", 1);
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
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{4, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    settings().store("count", 2);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("can't write")));
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 1);
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(Settings(folder.path()).getInt("count"), 2);
}

}  // namespace
}  // namespace mira
