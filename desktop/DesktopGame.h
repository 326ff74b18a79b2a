// The game in a window: turns the mouse, the keys and the clock into touches and steps.
#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/KeyboardTilt.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/host/Engine.h"
#include "shell/GameApplication.h"

namespace mira {

class DesktopGame {
public:
    explicit DesktopGame(const Options& options);

    /// Until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleWindow(const SDL_WindowEvent& change);
    void setInBackground(bool inBackground);
    void tilt(float seconds);
    engine::Vec2 fingerAt(int x, int y) const;

    GameApplication application_;
    DesktopHost host_;
    Window window_;
    engine::Engine engine_;
    KeyboardTilt tilt_;
    bool isInBackground_ = false;
    bool isClosed_ = false;
};

}  // namespace mira
