// The shared functions that belong to no family: the hit test, number formatting and stored counters.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

/// Whether `point`, in the coordinates of `space`, lies on `node`. For a direct child that is its bounding
/// box. Deeper down it is the node's unscaled size round its position, so a button of a closed popup still
/// answers.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space);

/// `format` takes one int.
std::string getFormatedString(const char* format, int number);

void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

}  // namespace mira
