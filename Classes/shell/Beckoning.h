// The returning cue of the things to touch next: they pulse about their own size while the child is still,
// and calm down again as soon as the child touches anything, so that a pulse never outlives what it asked
// for, nor leaves a thing at the wrong size when its screen rescales or hides it.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class Beckoning {
public:
    /// Pulses the node, unless it pulses already; a thing at scale 0 is out of sight and stays so.
    void beckon(Node& node);
    void beckon(const std::vector<Sprite*>& nodes);
    /// Each beckoned node back at the size it had.
    void calm();

private:
    struct Beckoned {
        Ref<Node> node;
        Vec2 scale;
    };

    std::vector<Beckoned> beckoned_;
};

}  // namespace mira
