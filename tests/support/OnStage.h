// The fixture for testing nodes by themselves: a running engine, with the baked assets, and an empty scene.
#pragma once

#include <gmock/gmock.h>

#include "driver/RecordingHost.h"
#include "engine/host/Engine.h"
#include "engine/host/WindowlessContext.h"
#include "player/ScratchFolder.h"
#include "shell/Common/Prelude.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Rect box, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine

namespace mira {

class OnStage : public testing::Test {
protected:
    explicit OnStage(AudioOutput output = AudioOutput::None);
    ~OnStage() override;

    void step(int count = 1);
    void run(float seconds) { step(int(std::lround(seconds * kStepsPerSecond))); }
    /// Draws the frame, one pixel to a unit, and reads it at a point of the window.
    Color pixelAt(Vec2 point);
    /// Writes a file into the data folder and returns its full path, which loads like an asset's name.
    std::string writeFile(const std::string& name, std::string_view content);

    ScratchFolder folder;
    RecordingHost host;
    /// The log's error lines.
    std::vector<std::string> errors;
    std::unique_ptr<WindowlessContext> context;
    Engine engine;
    Ref<Scene> scene;
};

}  // namespace mira
