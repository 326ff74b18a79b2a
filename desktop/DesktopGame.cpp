/*
 * Runs the game loop in an SDL window: waits or polls for events, passes them on as touches, back
 * key and window changes, then advances the engine by the time that has gone by. It draws only
 * when the engine has taken a step, and sleeps until the next one is due. While the window is
 * minimised or hidden the loop blocks and no game time passes.
 */
#include "desktop/DesktopGame.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/host/Launching.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace mira {

using namespace engine;

// Members are built in the order the class declares them, which this list relies on: the window
// needs the application's GL attributes, and the engine needs the window's pixel size and the
// host.
DesktopGame::DesktopGame(const Options& options)
    : window_(options.size, application_.glAttributes()),
      engine_({assetFolderOfProgram(), options.dataFolder, window_.pixelSize(), std::random_device()(),
               AudioOutput::Speakers},
              host_) {}

void DesktopGame::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    engine_.launch(application_);
    // Read after launch, so that loading time is not counted into the first step.
    Clock::time_point last = Clock::now();
    while (!isClosed_ && !host_.wantsToClose()) {
        if (isInBackground_) {
            // A null event leaves what arrived in the queue, so the poll below still sees it.
            SDL_WaitEvent(nullptr);
            // Drops the time spent waiting; otherwise the engine would be told to catch up on all
            // of it at once.
            last = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (isInBackground_) continue;

        const Clock::time_point now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(last, now)).count();
        tilt(float(elapsed));
        // No step means nothing has moved, so the last picture stays up.
        if (engine_.advance(elapsed) > 0) {
            engine_.draw();
            window_.present();
        }
        // Counted from the start of this pass, so time spent on drawing shortens the sleep.
        std::this_thread::sleep_until(now + Seconds(engine_.secondsUntilStep()));
    }
}

// SDL reports the first finger on a touch screen as the mouse.
void DesktopGame::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // A finger only exists while the left button is down; plain hovering sends nothing.
            if (event.motion.state & SDL_BUTTON_LMASK)
                dispatcher().touchMove(fingerAt(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            // Holding Esc makes repeated key events, and only the first counts as a press of back.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) dispatcher().backKey();
            break;
        default: break;
    }
}

void DesktopGame::handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 finger = fingerAt(button.x, button.y);
    button.state == SDL_PRESSED ? dispatcher().touchDown(finger) : dispatcher().touchUp(finger);
}

void DesktopGame::handleWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: director().setSurfaceSize(window_.pixelSize()); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        default: break;
    }
}

void DesktopGame::setInBackground(bool inBackground) {
    // One change can bring several events, such as minimised and then hidden. Only a real change
    // of state reaches the application.
    if (std::exchange(isInBackground_, inBackground) == inBackground) return;
    inBackground ? application_.onBackground() : application_.onForeground();
}

void DesktopGame::tilt(float seconds) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // Opposite keys held together cancel out to 0.
    const Vec2 keys{float(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]),
                    float(held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN])};
    // The lean moves on even while nobody listens, so it follows the keys when a listener appears.
    const Acceleration reading = tilt_.advance(keys, seconds);
    if (dispatcher().isAccelerometerEnabled()) dispatcher().accelerate(reading);
}

/// A mouse can be dragged out of the window, which no finger can.
Vec2 DesktopGame::fingerAt(int x, int y) const {
    const Vec2 point = director().toWindow(window_.toPixels(x, y));
    const Size window = director().windowSize();
    return {std::clamp(point.x, 0.0f, window.width), std::clamp(point.y, 0.0f, window.height)};
}

}  // namespace mira
