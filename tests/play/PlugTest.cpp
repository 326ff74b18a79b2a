// Pulling the plug: the game is killed at random moments round each thing that it saves, and the next start
// must find the state from before or from after. A game that the host sends to the background and then ends,
// as a phone may, must keep all that was done before it went.
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "player/Menus.h"
#include "player/Outings.h"
#include "player/Process.h"
#include "player/ScratchFolder.h"
#include "support/Playing.h"

namespace mira {
namespace {

using Clock = std::chrono::steady_clock;
using Progress = std::map<std::string, engine::Settings::Value>;

constexpr int kKills = 50;

struct Moment {
    const char* name;
    void (*leadUp)(Player&);
    void (*act)(Player&);
    /// Until the player sees that it is done.
    void (*settle)(Player&);
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

void tapAndLetItAct(Player& player, const char* button) {
    player.tap(player.find(button).value().centre());
    player.wait(0.1);
}

void reachOffer(Player& player) {
    menus::startWith(player, 2, 520, 25);
    menus::goToMap(player);
    player.waitFor("popup1.png");
}

void reachBoard(Player& player) {
    menus::startLevel(player, 1);
    player.play(outingCalled("nose").walkthrough, "reward 1");
    player.wait(1);
}

void reachCamera(Player& player) {
    menus::startLevel(player, 6);
    player.play(outingCalled("dressup").walkthrough, "photo");
    player.waitForInput();
    player.waitFor("Common_camera.png");
}

void done(Player&) {}

const Moment kMoments[] = {
    {"FirstStart", [](Player&) {}, [](Player& player) { player.wait(0); }, done},
    {"Purchase", reachOffer, [](Player& player) { tapAndLetItAct(player, "popup1.png"); }, done},
    {"Payment", reachBoard, [](Player& player) { tapAndLetItAct(player, "common_OK.png"); }, done},
    {"Photo", reachCamera, [](Player& player) { tapAndLetItAct(player, "Common_camera.png"); },
     [](Player& player) { player.waitFor("Album_Photo_1.png"); }},
};

/// What the game does after the moment, until it is killed.
enum class Then { Settles, GoesToTheBackground };

/// A game in a process of its own, held just before the moment.
class Victim {
public:
    Victim(const Moment& moment, const std::string& folder, Then then = Then::Settles) {
        child_ = startProcess([&] {
            Player player({.dataFolder = folder});
            moment.leadUp(player);
            *phase_ = kReady;
            while (*phase_ != kSaving) std::this_thread::yield();
            moment.act(player);
            if (then == Then::Settles) {
                moment.settle(player);
                engine::settings().finishWriting();
            } else {
                player.driver().background();
            }
            *phase_ = kSaved;
            pause();
        });
        await(kReady);
    }
    ~Victim() {
        kill(child_, SIGKILL);
        succeeded(child_);
        munmap(phase_, sizeof *phase_);
    }

    void letSave() { *phase_ = kSaving; }
    bool hasSaved() const { return *phase_ == kSaved; }
    void awaitSaved() { await(kSaved); }

private:
    enum Phase { kLeadingUp, kReady, kSaving, kSaved };

    void await(Phase phase) {
        for (siginfo_t ended{}; *phase_ != phase;
             std::this_thread::sleep_for(std::chrono::microseconds(50))) {
            waitid(P_PID, id_t(child_), &ended, WEXITED | WNOHANG | WNOWAIT);
            if (ended.si_pid != 0) throw std::runtime_error("the game ended by itself");
        }
    }

    std::atomic<Phase>* phase_ =
        new (mmap(nullptr, sizeof *phase_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic(kLeadingUp);
    pid_t child_ = 0;
};

/// The day is left out, since it may turn while the test runs.
Progress progressIn(const ScratchFolder& folder) {
    Progress progress = engine::Settings(folder.path()).all();
    if (progress.contains("Album_Photo_1_Date")) progress["Album_Photo_1_Date"] = true;
    return progress;
}

bool restartsSoundly(const ScratchFolder& folder) {
    return succeeded(startProcess([&] {
        Player player({.dataFolder = folder.path()});
        player.wait(0);
        if (player.setting("Level_Number") < 1) player.fail("no level is open");
        const std::string photo = folder.path() + "Album_Photo_1.png";
        const bool isExpected = player.setting("NumberOfPhotos") > 0 || engine::files().exists(photo);
        if (isExpected && !engine::Image::load(photo)) player.fail("the photo is lost or damaged");
    }));
}

class Plug : public testing::TestWithParam<Moment> {};

TEST_P(Plug, LeavesTheStateFromBeforeOrAfter) {
    Progress before, after;
    Clock::duration untilOnDisk;
    {
        const ScratchFolder folder;
        Victim undisturbed(GetParam(), folder.path());
        before = progressIn(folder);
        const Clock::time_point start = Clock::now();
        undisturbed.letSave();
        while (!undisturbed.hasSaved() && progressIn(folder) == before) std::this_thread::yield();
        untilOnDisk = Clock::now() - start;
        undisturbed.awaitSaved();
        after = progressIn(folder);
    }
    ASSERT_NE(before, after);

    engine::Random random(1);
    int early = 0;
    for (int i = 0; i < kKills; ++i) {
        const ScratchFolder folder;
        {
            Victim victim(GetParam(), folder.path());
            victim.letSave();
            std::this_thread::sleep_for(untilOnDisk * double(random.between(0, 2)));
        }
        const Progress found = progressIn(folder);
        ASSERT_THAT(found, testing::AnyOf(before, after));
        ASSERT_FALSE(std::filesystem::exists(folder.path() + "settings.json.damaged"));
        ASSERT_TRUE(restartsSoundly(folder));
        early += found == before;
    }
    std::printf("%d kills found the state from before, %d from after\n", early, kKills - early);
}

INSTANTIATE_TEST_SUITE_P(Pulled, Plug, testing::ValuesIn(kMoments), testing::PrintToStringParamName());

/// The host sends the game to the background at once after the moment, and ends it there.
class Paused : public testing::TestWithParam<Moment> {};

TEST_P(Paused, AGameEndedInTheBackgroundKeepsWhatWasDone) {
    Progress settled;
    {
        const ScratchFolder folder;
        Victim undisturbed(GetParam(), folder.path());
        undisturbed.letSave();
        undisturbed.awaitSaved();
        settled = progressIn(folder);
    }
    const ScratchFolder folder;
    {
        Victim victim(GetParam(), folder.path(), Then::GoesToTheBackground);
        victim.letSave();
        victim.awaitSaved();
    }
    EXPECT_EQ(progressIn(folder), settled);
    EXPECT_TRUE(restartsSoundly(folder));
}

// The first start has nothing to keep that isn't written before it is drawn.
INSTANTIATE_TEST_SUITE_P(Ended, Paused, testing::ValuesIn(std::begin(kMoments) + 1, std::end(kMoments)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mira
