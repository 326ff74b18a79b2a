#include "engine/host/Engine.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Cache.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"
#include "engine/core/Workers.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine {

/// Each may use those above it until it is destroyed.
struct Engine::Services {
    Services(const Config& config, JavaHost& host)
        : host(host),
          random(config.seed),
          files(config.assetFolder, config.dataFolder),
          settings(files.writableFolder()),
          audio(config.audio) {}

    JavaHost& host;
    Workers workers{Workers::usefulThreadCount()};
    Journal journal;
    Random random;
    Files files;
    Settings settings;
    Audio audio;
    Cache cache;
    Renderer renderer;
    EventDispatcher dispatcher;
    Director director;
};

namespace {

/// After a stall the game catches up this far and lets the rest of the time go.
constexpr double kMostStepsAtOnce = 4;
/// A display's frames come a little early or late. Taking a step that is nearly due keeps it to one step a
/// frame.
constexpr double kEarlyShare = 0.15;
/// How long a frame may spend sending pictures to the GPU before they are first drawn, in milliseconds: about
/// one full-window picture.
constexpr double kSendingAhead = 2;

Engine::Services* current = nullptr;

}  // namespace

JavaHost& javaHost() { return current->host; }
Workers& workers() { return current->workers; }
Journal& journal() { return current->journal; }
Random& chance() { return current->random; }
Files& files() { return current->files; }
Settings& settings() { return current->settings; }
Audio& audio() { return current->audio; }
Cache& assetCache() { return current->cache; }
Renderer& renderer() { return current->renderer; }
EventDispatcher& dispatcher() { return current->dispatcher; }
Director& director() { return current->director; }

Engine::Engine(const Config& config, JavaHost& host) : services_(std::make_unique<Services>(config, host)) {
    current = services_.get();
    director().setSurfaceSize(config.surface);
}

Engine::~Engine() {
    // While the jobs that entries under way wait for can still run, and before anything that such an entry
    // or a job might use goes.
    settings().finishWriting();
    workers().stop();
    dispatcher().clear();
    director().clear();
    services_.reset();
    current = nullptr;
    GlName::forgetAll();
}

void Engine::launch(Application& application) {
    application.onLaunch();
    director().changeScene();
}

void Engine::step() { director().step(); }

int Engine::advance(double seconds) {
    owedSteps_ = std::min(owedSteps_ + seconds * kStepsPerSecond, kMostStepsAtOnce);
    int steps = 0;
    for (; owedSteps_ >= 1 - kEarlyShare; --owedSteps_, ++steps) step();
    return steps;
}

double Engine::secondsUntilStep() const { return (1 - owedSteps_) / kStepsPerSecond; }

Canvas Engine::compose() const {
    Canvas canvas(director().windowSize(), director().surfaceSize());
    director().draw(canvas);
    return canvas;
}

int Engine::render(Canvas& canvas) const {
    const int drawCalls = renderer().render(canvas, kBlack);
    Texture::sendAhead(kSendingAhead);
    return drawCalls;
}

void Engine::draw() const {
    Canvas canvas = compose();
    render(canvas);
}

}  // namespace engine
