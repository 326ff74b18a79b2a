/*
 * Forks a child that runs the work and turns its outcome into an exit status, which the parent
 * waits for and reads.
 */
#include "player/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace mira {

pid_t startProcess(const std::function<void()>& work) {
    // Output still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("can't start a process");
    if (child > 0) return child;
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

bool succeeded(pid_t child) {
    int status = 0;
    // Death by a signal leaves a status other than 0 as well.
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace mira
