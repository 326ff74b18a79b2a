// Owns the engine's services and runs its frames. A host makes one, on the thread that holds the GL context;
// director(), audio(), settings() and the like reach into it.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/host/Application.h"
#include "engine/host/JavaHost.h"
#include "engine/render/Canvas.h"

namespace engine {

class Engine {
public:
    struct Config {
        std::string assetFolder;
        std::string dataFolder;
        Size surface;
        uint64_t seed = 0;
        AudioOutput audio = AudioOutput::None;
    };
    struct Services;

    Engine(const Config& config, JavaHost& host);
    ~Engine();

    void launch(Application& application);
    void step();
    /// Takes as many steps as are due after this much real time, and returns how many.
    int advance(double seconds);
    /// Real time left until advance() has another step to take.
    double secondsUntilStep() const;

    /// Gathers the frame, without a GL call.
    Canvas compose() const;
    /// Draws a frame that compose() gathered, and returns how many draw calls it took.
    int render(Canvas& canvas) const;
    void draw() const;

private:
    std::unique_ptr<Services> services_;
    double owedSteps_ = 0;
};

}  // namespace engine
