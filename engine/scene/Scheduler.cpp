/*
 * Runs one step over a scene tree. It lists all nodes and due jobs before calling any, so
 * callbacks can change the tree, actions and timers without upsetting the loops.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::run(Node& root, uint64_t newest) {
    nodes_.clear();
    actions_.clear();
    timers_.clear();
    gather(root, newest);

    runInOrder(actions_, &Node::tickAction);
    for (Node* node : nodes_) {
        // Checked right before the call, because an earlier callback may have taken the node off
        // stage.
        if (node->onStage_) node->advance();
    }
    for (Node* node : nodes_) {
        if (node->onStage_ && node->wantsUpdate_) node->update();
    }
    runInOrder(timers_, &Node::tickTimer);
}

void Scheduler::gather(Node& node, uint64_t newest) {
    nodes_.push_back(&node);
    for (const auto& run : node.actions_) {
        if (run.age.serial() <= newest) actions_.push_back({run.age.serial(), &node});
    }
    for (const auto& call : node.timers_) {
        if (call.timer.serial() <= newest) timers_.push_back({call.timer.serial(), &node});
    }
    for (const Ref<Node>& child : node.children_) gather(*child, newest);
}

// Jobs run by serial across the whole tree: serial 5 on a child comes before serial 9 on the root.
void Scheduler::runInOrder(std::vector<Job>& jobs, void (Node::*tick)(uint64_t)) {
    std::ranges::sort(jobs, {}, &Job::serial);
    for (const Job& job : jobs) (job.node->*tick)(job.serial);
}

}  // namespace engine
