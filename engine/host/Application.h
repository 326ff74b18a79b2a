// The game, as its hosts see it.
#pragma once

namespace engine {

/// Bits per channel that the game asks of its drawing surface.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes glAttributes() const { return {}; }
    /// Once, when the drawing surface first exists. Starts the first scene.
    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
