// Pictures that a screen shows only later, such as a popup's or a board's, loaded as the screen is built:
// they are decoded on the workers while it plays, and the frame that first shows one doesn't wait for them.
#pragma once

#include <string>
#include <vector>

#include "shell/Common/Prelude.h"

namespace mira {

/// Holds the pictures for as long as `holder` lives.
void decodeAhead(Node* holder, const std::vector<std::string>& pictures);

}  // namespace mira
