/*
 * Takes an action through start, progress and stop. After starting, isRunning is checked again
 * because onStart may stop the action; onStop runs while the target is still set.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node& target) {
    if (isRunning()) return;
    target_ = &target;
    onStart();
}

void Action::seek(Node& target, double time) {
    start(target);
    if (isRunning()) onSeek(time);
}

void Action::finish(Node& target) {
    start(target);
    if (isRunning()) onFinish();
    stop();
}

void Action::stop() {
    if (!isRunning()) return;
    onStop();
    target_ = nullptr;
}

void Action::onSeek(double time) {
    if (duration_ > 0) update(float(time / duration_));
}

}  // namespace engine
