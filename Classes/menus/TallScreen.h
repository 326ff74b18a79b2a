// The menus are laid out squeezed, so that they look right once the window is stretched over a tall display.
#pragma once

#include "shell/Common/NodeMakers.h"

namespace mira {

constexpr float kMenuSqueeze = 0.85f;
/// Makes a background fill the window from inside a squeezed layer.
constexpr float kBackgroundStretch = 1.3f;

/// Squeezes the layer, and gives it a background that still fills the window.
inline Ref<Sprite> squeezeOver(Layer& layer, const std::string& backgroundImage) {
    layer.setScaleY(kMenuSqueeze);
    const Ref<Sprite> background = createBackground(&layer, backgroundImage);
    background->setScaleY(kBackgroundStretch);
    return background;
}

}  // namespace mira
