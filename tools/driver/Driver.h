// The real game, with real assets and real drawing, without a window or a clock. There is one at a time.
#pragma once

#include <functional>
#include <set>

#include "driver/RecordingHost.h"
#include "driver/Sight.h"
#include "engine/host/Engine.h"
#include "engine/host/WindowlessContext.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"
#include "shell/GameApplication.h"

namespace mira {

/// Times, in milliseconds.
struct Timings {
    std::vector<double> samples;

    /// `share` 0.5 is the median and 1 the longest.
    double percentile(double share) const;
};

class Driver {
public:
    struct Options {
        std::string dataFolder{};
        uint64_t seed = 1;
        engine::Size size{600, 960};
        engine::AudioOutput audio = engine::AudioOutput::None;
    };

    /// What happened since the last takeEvents().
    struct Events {
        std::vector<std::string> sounds;
        std::vector<HostCall> host;
        std::set<std::string> missing;
    };

    struct Measurements {
        /// The game and the engine, up to the first GL call.
        Timings step;
        /// The whole frame, until it is drawn.
        Timings frame;
        int drawCalls = 0;
    };

    /// Throws std::runtime_error without a usable data folder or a GL context.
    explicit Driver(const Options& options);

    /// Writes a setting and flushes; false when the flush failed. Everything below launches the game first,
    /// if need be.
    bool set(const std::string& key, engine::Settings::Value value);

    void step();
    void wait(double seconds);

    // Each of these takes one step. Points are in window units.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void back();
    void tilt(engine::Acceleration reading);

    void background();
    void foreground();

    /// Draws the present frame.
    engine::Image picture();
    /// The quads of the present frame, undrawn.
    engine::Canvas compose();
    /// While `into` is set, every step is also drawn, and timed into it.
    void measure(Measurements* into) { measurements_ = into; }

    /// `watcher` runs after every step, in place of any other.
    void watch(std::function<void()> watcher) { watcher_ = std::move(watcher); }

    double time() const { return double(steps_) / engine::kStepsPerSecond; }
    std::vector<std::string> screens();
    std::vector<SeenNode> nodes();
    Events takeEvents();

private:
    void launch();
    void stepAndDraw();

    engine::Size size_;
    std::unique_ptr<engine::WindowlessContext> context_;
    RecordingHost host_;
    GameApplication application_;
    std::unique_ptr<engine::Engine> engine_;
    Measurements* measurements_ = nullptr;
    std::function<void()> watcher_;
    uint64_t steps_ = 0;
    bool isLaunched_ = false;
};

}  // namespace mira
