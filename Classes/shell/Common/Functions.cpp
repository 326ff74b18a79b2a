/*
 * Answers hit tests across levels of the node tree and keeps counters in the settings.
 */
#include "shell/Common/Functions.h"

#include <climits>

namespace mira {

bool isObjectIntersect(Vec2 point, const Node* node, const Node* space) {
    if (node->parent() == space) return node->boundingBox().contains(point);
    if (!node->parent()) return false;
    // The node's position is in its parent's coordinates, so it goes through world space to reach
    // those of `space`.
    const Vec2 centre = space->toLocal(node->parent()->toWorld(node->position()));
    return Rect::around(centre, node->contentSize()).contains(point);
}

std::string getFormatedString(const char* format, int number) { return formatText(format, number); }

void IncrementItem(const std::string& key) {
    // At INT_MAX the counter stays where it is instead of overflowing.
    settings().store(key, std::min(GetValueForKey(key), INT_MAX - 1) + 1);
}
void DecrementItem(const std::string& key) {
    settings().store(key, std::max(GetValueForKey(key), INT_MIN + 1) - 1);
}
int GetValueForKey(const std::string& key) { return settings().getInt(key); }

}  // namespace mira
