#include "shell/Beckoning.h"

namespace mira {

void Beckoning::beckon(Node& node) {
    if (node.actionByTag(kPulseTag) || node.scaleX() == 0 || node.scaleY() == 0) return;
    beckoned_.push_back({Ref<Node>(&node), {node.scaleX(), node.scaleY()}});
    ScaleInOutEffect(&node, 0);
}

void Beckoning::beckon(const std::vector<Sprite*>& nodes) {
    for (Sprite* node : nodes) beckon(*node);
}

void Beckoning::calm() {
    for (const auto& [node, scale] : std::exchange(beckoned_, {})) {
        // Whatever has stopped it since has also given it its size.
        if (!node->actionByTag(kPulseTag)) continue;
        node->stopActionByTag(kPulseTag);
        node->setScale(scale.x, scale.y);
    }
}

}  // namespace mira
