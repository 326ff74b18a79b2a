// A label in the game's font, centred on a point of its parent.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

inline Ref<Label> addLabel(Node& parent, const std::string& text, float size, Vec2 position,
                           Color color = kWhite, int z = 0) {
    const Ref<Label> label = parent.addChild(make<Label>(text, kFont, size), z);
    label->setPosition(position);
    label->setColor(color);
    return label;
}

}  // namespace mira
