/*
 * Runs the game by hand, one step at a time: an input method passes its event to the dispatcher
 * and then calls step(), which launches the game if that hasn't been done, advances the engine and
 * lastly calls the watcher. While measurements are set, a step is also drawn and timed. Time is a
 * count of steps, so wait() is no more than repeated stepping.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Journal.h"
#include "engine/host/Launching.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace mira {

using namespace engine;

double Timings::percentile(double share) const {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::ranges::sort(sorted);
    // Nearest rank in sorted order: with 5 samples, 0.99 gives 0.99 * 4 = 3.96, rounded to index
    // 4, the longest.
    return sorted[size_t(std::lround(share * double(sorted.size() - 1)))];
}

Driver::Driver(const Options& options) : size_(options.size) {
    if (const auto problem = prepareDataFolder(options.dataFolder)) throw std::runtime_error(*problem);
    // The context exists before the engine is made, and as the earlier member it is destroyed
    // after it.
    context_ = WindowlessContext::create(size_);
    if (!context_) throw std::runtime_error("can't make a GL context without a window");
    engine_ = std::make_unique<Engine>(
        Engine::Config{assetFolderOfProgram(), options.dataFolder, size_, options.seed, options.audio},
        host_);
    journal().open();
}

void Driver::launch() {
    if (!std::exchange(isLaunched_, true)) engine_->launch(application_);
}

bool Driver::set(const std::string& key, Settings::Value value) {
    settings().store(key, std::move(value));
    return settings().finishWriting();
}

void Driver::step() {
    launch();
    ++steps_;
    measurements_ ? stepAndDraw() : engine_->step();
    if (watcher_) watcher_();
}

void Driver::stepAndDraw() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    engine_->step();
    Canvas canvas = engine_->compose();
    measurements_->step.samples.push_back(elapsed());
    measurements_->drawCalls = std::max(measurements_->drawCalls, engine_->render(canvas));
    WindowlessContext::finish();
    measurements_->frame.samples.push_back(elapsed());
}

void Driver::wait(double seconds) {
    launch();
    // Works the time out anew from the count instead of adding up fractions, so rounding errors
    // don't pile up over a long wait.
    for (uint64_t steps = 0; !hasReached(double(steps) / kStepsPerSecond, seconds); ++steps) step();
}

void Driver::down(Vec2 point) {
    dispatcher().touchDown(point);
    step();
}

void Driver::move(Vec2 point) {
    dispatcher().touchMove(point);
    step();
}

void Driver::up(Vec2 point) {
    dispatcher().touchUp(point);
    step();
}

void Driver::back() {
    dispatcher().backKey();
    step();
}

void Driver::tilt(Acceleration reading) {
    dispatcher().accelerate(reading);
    step();
}

// Tells the application directly and takes no step, so time() stays where it is.
void Driver::background() {
    launch();
    application_.onBackground();
}

void Driver::foreground() {
    launch();
    application_.onForeground();
}

Image Driver::picture() {
    launch();
    engine_->draw();
    return Renderer::readPixels(int(size_.width), int(size_.height));
}

Canvas Driver::compose() {
    launch();
    return engine_->compose();
}

std::vector<std::string> Driver::screens() {
    launch();
    return describeScreens();
}

std::vector<SeenNode> Driver::nodes() {
    Canvas canvas = compose();
    return describeNodes(canvas);
}

Driver::Events Driver::takeEvents() {
    Journal::Page page = journal().takePage();
    // Swapping in an empty list makes sure that a host call is reported once.
    return {std::move(page.sounds), std::exchange(host_.calls, {}), std::move(page.missing)};
}

}  // namespace mira
