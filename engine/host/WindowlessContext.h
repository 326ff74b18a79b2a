// A GL context that draws into memory, for hosts without a display.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class WindowlessContext {
public:
    /// Current on this thread from now on. Null when EGL can't give one.
    static std::unique_ptr<WindowlessContext> create(Size pixels);
    WindowlessContext() = default;
    WindowlessContext(const WindowlessContext&) = delete;
    ~WindowlessContext();

    /// Waits until all drawing is done.
    static void finish();

private:
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
