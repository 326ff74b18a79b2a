/*
 * Turns a composed canvas and the director's scenes into names, boxes and positions that stay
 * readable after the nodes are gone. Nodes are found through the quads they painted, so one that
 * painted nothing isn't listed. The canvas holds pointers to its painters, so it has to be
 * described while they still exist.
 */
#include "driver/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mira {
namespace {

using namespace engine;

std::optional<SeenNode> describe(const Node& node) {
    SeenNode seen;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        seen.name = sprite->image();
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        seen.kind = SeenNode::Kind::Text;
        seen.name = label->text();
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
        seen.kind = SeenNode::Kind::Skeleton;
        seen.name = skeleton->data().name;
        seen.animation = skeleton->currentAnimation();
        for (const Slot& slot : skeleton->slots()) {
            if (slot.alpha > 0) seen.slots.push_back(slot.name);
        }
        for (const Bone& bone : skeleton->bones()) seen.bones[bone.name] = node.toWorld(bone.worldPosition());
    } else {
        return std::nullopt;
    }
    seen.box = node.worldBox();
    seen.opacity = node.opacity();
    seen.toWindow = node.worldTransform();
    return seen;
}

std::string screenOf(const Scene& scene) {
    const auto layer =
        std::ranges::find_if(scene.children(), [](Node* child) { return dynamic_cast<Layer*>(child); });
    // A scene without a Layer among its children is named by its own class.
    const Node& screen = layer != scene.children().end() ? **layer : static_cast<const Node&>(scene);
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = type.get();
    // Keeps what follows the last colon: "a::B" gives "B". Without a colon, npos + 1 wraps to 0
    // and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::vector<SeenNode> describeNodes(Canvas& canvas) {
    std::vector<SeenNode> nodes;
    const Node* last = nullptr;
    for (const Canvas::Quad& quad : canvas.quads()) {
        // A run of quads by one painter counts once, but a painter that comes back after another
        // is listed again: A A B A gives A B A.
        if (std::exchange(last, quad.painter) == quad.painter) continue;
        if (std::optional<SeenNode> seen = describe(*quad.painter)) nodes.push_back(std::move(*seen));
    }
    return nodes;
}

std::vector<std::string> describeScreens() {
    std::vector<Ref<Scene>> scenes = director().scenes();
    const Ref<Scene> outgoing = director().outgoingScene();
    // Puts the outgoing scene just below the incoming one: A C with B going out gives A B C.
    if (outgoing && std::ranges::count(scenes, outgoing) == 0) scenes.insert(scenes.end() - 1, outgoing);
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : scenes) names.push_back(screenOf(*scene));
    return names;
}

}  // namespace mira
