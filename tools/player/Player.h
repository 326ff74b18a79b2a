// Someone who plays the game through the driver: looks at the screen, taps, drags and waits. Whatever doesn't
// turn up throws a std::runtime_error that says what was on the screen.
#pragma once

#include "driver/Driver.h"

namespace mira {

using engine::Rect;
using engine::Vec2;

class Player;
class ScratchFolder;

/// One stretch of play, such as the use of a tool. It waits for its own turn, and does nothing but play.
struct Step {
    std::string name;
    std::function<void(Player&)> play;
};

/// The way through a level or a game.
using Walkthrough = std::vector<Step>;

class Player {
public:
    using Condition = std::function<bool()>;

    /// Without a data folder the player gets an empty one of its own.
    explicit Player(Driver::Options options = {});
    ~Player();

    Driver& driver() { return *driver_; }
    /// Ends in a slash.
    const std::string& dataFolder() const;
    /// Closes the game and opens it again on the same folder. The game's globals keep their values.
    void restart();

    /// All steps, or those before the one named.
    void play(const Walkthrough& walkthrough, const std::string& until = {});

    // Acting. Points are in window units.

    void tap(Vec2 point);
    /// Waits until input is on and the picture is at rest, and taps its middle.
    void tap(const std::string& image);
    /// Puts the finger down, slides it and lifts it.
    void drag(Vec2 from, Vec2 to, float seconds = 0.4f);
    void press(Vec2 point);
    /// With the finger down: one move a step, in a straight line.
    void slideTo(Vec2 point, float seconds = 0.4f);
    /// From now on no slide goes faster than this, in window units a second, even one asked for in a single
    /// leap. 0, as at the start, keeps to the times asked for.
    void setPace(float unitsPerSecond) { pace_ = unitsPerSecond; }
    void release();
    void back() { driver_->back(); }

    // Waiting.

    void wait(double seconds) { driver_->wait(seconds); }
    void waitUntil(const std::string& what, const Condition& condition, double patience = 30);
    /// Until no transition runs and the dispatcher is on.
    void waitForInput();
    /// Until that screen is on top and its transition is over.
    void waitForScreen(const std::string& name, double patience = 30);
    /// Until the picture shows and has stopped moving. It may still pulse or bob.
    SeenNode waitFor(const std::string& image, double patience = 30);

    // Looking. A name is a picture's or skeleton's file, or a label's text.

    /// The frontmost.
    std::optional<SeenNode> find(const std::string& name);
    /// Back to front.
    std::vector<SeenNode> findAll(const std::string& name);
    bool sees(const std::string& name) { return find(name).has_value(); }
    /// Its size swings, for a second or so, while it stays in the window.
    bool seesPulsing(const std::string& picture);
    std::vector<std::string> screens() { return driver_->screens(); }
    std::string screen() { return screens().back(); }
    bool isInputOn() const;
    /// Saves a picture if the environment variable MIRA_SHOTS names a folder. play() does so after each step.
    void snap(const std::string& name);

    // What the player has, and what has happened since the start or forget().

    int coins() const;
    int diamonds() const;
    int setting(const std::string& key) const;
    std::vector<std::string> looping() const;
    int timesHeard(const std::string& sound);
    const std::vector<HostCall>& hostCalls();
    void forget();
    /// Assets, slots, bones and animations asked for in vain. Never forgotten.
    const std::set<std::string>& missing();

    [[noreturn]] void fail(const std::string& problem);

private:
    void collectEvents();

    std::unique_ptr<ScratchFolder> scratch_;
    Driver::Options options_;
    std::unique_ptr<Driver> driver_;
    Driver::Events events_;
    Vec2 finger_;
    float pace_ = 0;
    int shots_ = 0;
};

}  // namespace mira
