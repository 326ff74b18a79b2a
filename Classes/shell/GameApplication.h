// The one object that a host makes: it starts the game, and rests and wakes it.
#pragma once

#include "engine/host/Application.h"

namespace mira {

class GameApplication : public engine::Application {
public:
    engine::GlAttributes glAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace mira
