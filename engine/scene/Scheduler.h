// Gives the nodes of a scene their share of one step: actions, then updates, then timers.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    /// Actions and timers with a serial above `newest` were started in this step, and wait for the next.
    void run(Node& root, uint64_t newest);

private:
    struct Job {
        uint64_t serial;
        Node* node;
    };

    void gather(Node& node, uint64_t newest);
    static void runInOrder(std::vector<Job>& jobs, void (Node::*tick)(uint64_t));

    // Plain pointers are safe here, because a removed node lives until the step is over.
    std::vector<Node*> nodes_;
    std::vector<Job> actions_;
    std::vector<Job> timers_;
};

}  // namespace engine
