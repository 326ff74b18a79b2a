// Runs a function in a process of its own. The game keeps globals, so that is the only way to a truly fresh
// start.
#pragma once

#include <sys/types.h>

#include <functional>

namespace mira {

/// Call it only while no game runs in this process. The child fails if `work` throws, and says why.
pid_t startProcess(const std::function<void()>& work);
/// Waits for the child. True when it ended well.
bool succeeded(pid_t child);

}  // namespace mira
