/*
 * Turns taps, slides and waits into calls on the driver, and reads the screen back from the nodes
 * that the driver lists. Waiting steps the driver until a condition holds or patience runs out,
 * and tapping by name is built on such waits. press(), slideTo() and release() share finger_, so a
 * slide starts where the finger was last. What the driver has recorded is gathered in events_
 * whenever someone asks for it, and before a restart. A wait in vain ends in fail(), which throws
 * with a list of what was showing.
 */
#include "player/Player.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "player/ScratchFolder.h"
#include "shell/Common/SettingKeys.h"

namespace mira {

using namespace engine;

Player::Player(Driver::Options options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) {
        // The folder has to exist before the driver opens the game on it. options_ keeps its path,
        // so restart() comes back to the same folder, and scratch_ is declared ahead of driver_,
        // so the folder goes only after the game has closed.
        scratch_ = std::make_unique<ScratchFolder>();
        options_.dataFolder = scratch_->path();
    }
    driver_ = std::make_unique<Driver>(options_);
}

// Defined here because the header only declares ScratchFolder, and a unique_ptr can't delete a
// type it doesn't know.
Player::~Player() = default;

const std::string& Player::dataFolder() const { return files().writableFolder(); }

void Player::restart() {
    // Events that the old driver still holds would be lost with it.
    collectEvents();
    // Assigning the new driver directly would build it while the old one still lives, and two
    // games would share the globals for a moment.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options_);
}

void Player::play(const Walkthrough& walkthrough, const std::string& until) {
    // With an empty `until` the search runs off the end, which plays everything. A name that isn't
    // found is an error, not a full run.
    const auto end = std::ranges::find(walkthrough, until, &Step::name);
    if (!until.empty() && end == walkthrough.end()) fail("no step is called \"" + until + "\"");
    for (auto step = walkthrough.begin(); step != end; ++step) {
        try {
            step->play(*this);
        } catch (const std::runtime_error& error) {
            // Only runtime errors get the step's name in front. Anything else passes through as it
            // is, so a watcher can break off the play with a type of its own.
            throw std::runtime_error(step->name + ": " + error.what());
        }
        snap(step->name);
    }
}

// Acting

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::tap(const std::string& image) {
    SeenNode target;
    // Input may go off again while the picture settles, so both are awaited anew until they hold
    // at the same moment.
    do {
        waitForInput();
        target = waitFor(image);
    } while (!isInputOn());
    tap(target.centre());
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    slideTo(to, seconds);
    release();
}

void Player::press(Vec2 point) { driver_->down(finger_ = point); }

void Player::slideTo(Vec2 point, float seconds) {
    const Vec2 from = finger_;
    // A pace can lengthen a slide but not shorten it: at 200 units a second, 300 units take at
    // least 1.5 s, even when 0 was asked for.
    if (pace_ > 0) seconds = std::max(seconds, distance(from, point) / pace_);
    // At least one move, so that a slide of 0 s is a single leap that still arrives.
    const int moves = std::max(1, int(std::lround(seconds * kStepsPerSecond)));
    // finger_ follows each move, so if something thrown cuts the slide short, a later release()
    // lifts the finger where it got to.
    for (int i = 1; i <= moves; ++i) driver_->move(finger_ = mix(from, point, float(i) / float(moves)));
}

void Player::release() { driver_->up(finger_); }

// Waiting

void Player::waitUntil(const std::string& what, const Condition& condition, double patience) {
    // The condition is tried before the first step, so one that holds already costs no time, and
    // then once after each step. waitFor() counts on that rhythm.
    for (const double deadline = driver_->time() + patience; !condition(); driver_->step()) {
        if (driver_->time() > deadline) fail("waited in vain for " + what);
    }
}

void Player::waitForInput() {
    waitUntil("input to come back", [this] { return isInputOn(); });
}

void Player::waitForScreen(const std::string& name, double patience) {
    waitUntil(
        name, [&] { return screen() == name && !director().isInTransition(); }, patience);
}

SeenNode Player::waitFor(const std::string& image, double patience) {
    // A popup's bounce turns round smoothly, so one still step is not enough to go by.
    constexpr int kCalmSteps = 6;
    // In window units from one step to the next. Only the middle is compared, so a picture may
    // swell about it and still count as calm.
    constexpr float kCalmDistance = 0.8f;
    std::optional<SeenNode> seen;
    int calmSteps = 0;
    const auto hasSettled = [&] {
        // The new look goes into `seen` and the last one comes out. The first look has nothing to
        // compare with, so six calm steps need seven looks; a jump or a missing picture starts the
        // count again.
        const std::optional<SeenNode> before = std::exchange(seen, find(image));
        calmSteps =
            seen && before && distance(seen->centre(), before->centre()) < kCalmDistance ? calmSteps + 1 : 0;
        return calmSteps >= kCalmSteps;
    };
    waitUntil("\"" + image + "\"", hasSettled, patience);
    // The count gets this far only with a picture in `seen`, so there is one to return.
    return *seen;
}

// Looking

std::optional<SeenNode> Player::find(const std::string& name) {
    std::vector<SeenNode> all = findAll(name);
    return all.empty() ? std::nullopt : std::optional(std::move(all.back()));
}

std::vector<SeenNode> Player::findAll(const std::string& name) {
    std::vector<SeenNode> nodes = driver_->nodes();
    std::erase_if(nodes, [&](const SeenNode& node) { return node.name != name; });
    return nodes;
}

bool Player::seesPulsing(const std::string& picture) {
    float smallest = 1e9f, largest = 0;
    // Twelve looks, 0.1 s apart. A single look without the picture in the window decides against
    // it.
    for (int look = 0; look < 12; ++look) {
        const std::optional<SeenNode> node = find(picture);
        if (!node || !Rect{0, 0, 768, 1024}.intersects(node->box)) return false;
        smallest = std::min(smallest, node->box.width);
        largest = std::max(largest, node->box.width);
        wait(0.1);
    }
    // A swing from 100 to 103 units counts, one from 100 to 102 doesn't.
    return largest - smallest > 2;
}

bool Player::isInputOn() const { return dispatcher().isEnabled() && !director().isInTransition(); }

void Player::snap(const std::string& name) {
    const char* folder = std::getenv("MIRA_SHOTS");
    if (!folder) return;
    // The number keeps the files in the order they were taken, also across a restart: the seventh,
    // "at the hint", becomes "007-at-the-hint.png". A slash in a name would point into another
    // folder, so it is replaced too.
    std::string file = formatText("%03d-%s.png", ++shots_, name.c_str());
    std::ranges::replace_if(
        file, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
    std::filesystem::create_directories(folder);
    if (!driver_->picture().savePng(std::filesystem::path(folder) / file))
        throw std::runtime_error("can't save " + file);
}

void Player::fail(const std::string& problem) {
    // Taken before the message is put together, with no step between, so picture and text show the
    // same moment.
    snap("failed");
    std::string shown;
    for (const SeenNode& node : driver_->nodes()) shown += " \"" + node.name + "\"";
    throw std::runtime_error(formatText("%s at %.1f s on %s, input %s, showing%s", problem.c_str(),
                                        driver_->time(), screen().c_str(), isInputOn() ? "on" : "off",
                                        shown.c_str()));
}

// What the player has

int Player::coins() const { return setting(keys::kCoins); }
int Player::diamonds() const { return setting(keys::kDiamonds); }
int Player::setting(const std::string& key) const { return settings().getInt(key); }
std::vector<std::string> Player::looping() const { return audio().looping(); }

// Sounds and host calls are appended in their order, repeats included, as timesHeard() counts
// them. Missing names are a set, so each is kept once.
void Player::collectEvents() {
    Driver::Events fresh = driver_->takeEvents();
    std::ranges::move(fresh.sounds, std::back_inserter(events_.sounds));
    std::ranges::move(fresh.host, std::back_inserter(events_.host));
    events_.missing.merge(fresh.missing);
}

int Player::timesHeard(const std::string& sound) {
    collectEvents();
    return int(std::ranges::count(events_.sounds, sound));
}

// The list is the player's own: it grows with later calls and empties with forget(), so copy it to
// compare two moments.
const std::vector<HostCall>& Player::hostCalls() {
    collectEvents();
    return events_.host;
}

void Player::forget() {
    // Otherwise events still waiting in the driver would turn up after the forgetting.
    collectEvents();
    events_.sounds.clear();
    events_.host.clear();
}

const std::set<std::string>& Player::missing() {
    collectEvents();
    return events_.missing;
}

}  // namespace mira
