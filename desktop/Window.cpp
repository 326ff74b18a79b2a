/*
 * Opens the SDL window with an OpenGL ES 2.0 context and converts between window points and
 * pixels. The Video member is declared first, so SDL is started before the window is created and
 * shut down after the context and window are gone. Any failure throws, and the members already
 * built are then released.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mira {
namespace {

using engine::Size;

constexpr Size kUsualSize{600, 960};
constexpr int kRoomForTitleBar = 48;

Size sizeThatFitsTheScreen() {
    SDL_Rect screen;
    // Without known screen bounds, the usual size is the best guess.
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualSize;
    // Takes the tightest limit and never enlarges. A usable area of 1366x720 leaves 672 of height,
    // 672 / 960 is 0.7, and the window becomes 420x672.
    const float shrink = std::min(
        {1.0f, float(screen.w) / kUsualSize.width, float(screen.h - kRoomForTitleBar) / kUsualSize.height});
    return {kUsualSize.width * shrink, kUsualSize.height * shrink};
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && value[0];
}

}  // namespace

Window::Video::Video() {
    // Left to itself SDL would try every driver, noisily, and settle for one that shows nothing.
    if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
            throw std::runtime_error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Lets the click that brings the window to the front also reach the game as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("can't reach the display");
}

Window::Window(std::optional<Size> size, const engine::GlAttributes& attributes) {
    // GL attributes must be set before the window is created, as SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Only the colours: nothing is drawn with depth, and a window with alpha may show the desktop through it.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size chosen = size ? *size : sizeThatFitsTheScreen();
    window_.reset(SDL_CreateWindow("Mira's Big Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(chosen.width), int(chosen.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("can't open a window");
    SDL_SetWindowMinimumSize(window_.get(), 64, 64);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("can't draw with OpenGL ES 2.0");
    // Asks for vsync. A refusal is ignored, since the game loop also sleeps between steps.
    SDL_GL_SetSwapInterval(1);
}

Size Window::pixelSize() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {float(width), float(height)};
}

engine::Vec2 Window::toPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size pixels = pixelSize();
    // Scales by pixels per point: in a window 600 points and 1200 pixels wide, x = 150 becomes
    // 300.
    return {float(x) * pixels.width / float(width), float(y) * pixels.height / float(height)};
}

}  // namespace mira
