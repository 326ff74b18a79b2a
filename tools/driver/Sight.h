// What a frame would show, in words and boxes. All coordinates are window units.
#pragma once

#include <map>

#include "engine/render/Canvas.h"

namespace mira {

struct SeenNode {
    enum class Kind { Image, Text, Skeleton };

    Kind kind = Kind::Image;
    /// The picture's file, the label's text or the skeleton's file.
    std::string name;
    engine::Rect box;
    int opacity = 255;
    /// From the node's own space (for a sprite: pixels from its picture's lower left) to the window.
    engine::Transform toWindow;

    // Of a skeleton.
    std::string animation;
    /// Those with an alpha above 0.
    std::vector<std::string> slots;
    std::map<std::string, engine::Vec2> bones;

    engine::Vec2 centre() const { return box.centre(); }
};

/// Back to front.
std::vector<SeenNode> describeNodes(engine::Canvas& canvas);
/// The class of each scene's layer, bottom of the stack first. During a transition the incoming scene is
/// last.
std::vector<std::string> describeScreens();

}  // namespace mira
