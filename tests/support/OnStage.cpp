/*
 * Sets up and tears down the fixture that runs the engine without a window, and gives its tests
 * their helpers for stepping, reading pixels and writing files. The constructor opens the journal,
 * collects the log's errors and steps once with the empty scene in place. Printers for points,
 * boxes and colours make failed comparisons readable.
 */
#include "support/OnStage.h"

#include "engine/core/Journal.h"
#include "engine/host/Launching.h"
#include "engine/render/Renderer.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << formatText("(%g, %g)", point.x, point.y); }
void PrintTo(Rect box, std::ostream* out) {
    *out << formatText("(%g, %g) %g x %g", box.x, box.y, box.width, box.height);
}
void PrintTo(Color color, std::ostream* out) {
    *out << formatText("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine

namespace mira {

OnStage::OnStage(AudioOutput output)
    : context(WindowlessContext::create(kWindow)),
      engine({assetFolderOfProgram(), folder.path(), kWindow, 1, output}, host),
      scene(make<Scene>()) {
    if (!context) throw std::runtime_error("can't make a GL context without a window");
    setLogSink([this](LogLevel level, const char*, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    journal().open();
    director().replaceScene(scene);
    step();
}

// The sink set by the constructor holds this fixture's address, so it must be replaced before the
// list of errors is gone.
OnStage::~OnStage() { setLogSink(standardErrorSink(LogLevel::Error)); }

void OnStage::step(int count) {
    for (int i = 0; i < count; ++i) engine.step();
}

Color OnStage::pixelAt(Vec2 point) {
    engine.draw();
    // Rows count from the top, so y 0 is the last row, height - 1.
    return Renderer::readPixels(int(kWindow.width), int(kWindow.height))
        .at(int(point.x), int(kWindow.height - 1 - point.y));
}

std::string OnStage::writeFile(const std::string& name, std::string_view content) {
    EXPECT_TRUE(writeFileAtomically(folder.path() + name, content));
    return folder.path() + name;
}

}  // namespace mira
