// The SDL window and its GL context.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/host/Application.h"

namespace mira {

class Window {
public:
    /// Throws std::runtime_error when there is no display to open it on.
    Window(std::optional<engine::Size> size, const engine::GlAttributes& attributes);

    /// On a dense display there are more pixels than the mouse's points.
    engine::Size pixelSize() const;
    engine::Vec2 toPixels(int x, int y) const;
    void present() const { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace mira
