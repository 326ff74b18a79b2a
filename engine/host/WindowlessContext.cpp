#include "engine/host/WindowlessContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace engine {

std::unique_ptr<WindowlessContext> WindowlessContext::create(Size pixels) {
    // clang-format off
    constexpr EGLint kConfig[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    constexpr EGLint kContext[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint surface[] = {EGL_WIDTH, EGLint(pixels.width), EGL_HEIGHT, EGLint(pixels.height), EGL_NONE};

    auto made = std::make_unique<WindowlessContext>();
    made->display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(made->display_, nullptr, nullptr) ||
        !eglChooseConfig(made->display_, kConfig, &config, 1, &found) || found == 0) {
        return nullptr;
    }
    made->surface_ = eglCreatePbufferSurface(made->display_, config, surface);
    made->context_ = eglCreateContext(made->display_, config, EGL_NO_CONTEXT, kContext);
    if (!made->surface_ || !made->context_ ||
        !eglMakeCurrent(made->display_, made->surface_, made->surface_, made->context_)) {
        return nullptr;
    }
    return made;
}

// The display is left open: closing it unloads the driver, which is slow and makes its one-off allocations
// look like leaks.
WindowlessContext::~WindowlessContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
}

void WindowlessContext::finish() { glFinish(); }

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The leak checker misreads the thread-local storage of a GL driver that was loaded at run time, and now and
/// then crashes on it.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
