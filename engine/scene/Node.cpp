/*
 * Holds the scene tree together with each node's actions and timers. Children are owned by
 * reference and sorted by z order, while parent_ is a plain pointer that adopt(),
 * removeFromParent() and the destructor keep right. Callbacks may change the tree, the actions or
 * the timers at any moment, so the methods here work on copies, hold references, or look an entry
 * up again after a call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
    // Others may still hold a child, which must not be left pointing at a dead parent.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Transform Node::transform() const {
    const Vec2 pivot = anchor_.scaled({contentSize_.width, contentSize_.height});
    Transform result = Transform::of(position_, rotation_, scale_);
    // Puts the anchor at position_. A node of 100 by 50, anchored at its centre, scaled by 2 and
    // placed at (200, 100), has its pivot at (50, 25), which scales to (100, 50), so the origin is
    // (100, 50). Placed by its corner it gets (150, 75), and grows about its centre.
    result.origin += (placedByCorner_ ? pivot : Vec2{}) - result.applyToDirection(pivot);
    return result;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

void Node::setOpacity(uint8_t opacity) {
    color_.a = opacity;
    onColorChanged();
}

void Node::setColor(Color color) {
    color_ = color.withAlpha(color_.a);
    onColorChanged();
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld) const {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform toWorld = parentToWorld * transform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(canvas, toWorld);
    // Opacity 0 skips only this node's own drawing; its children are still visited.
    if (opacity() > 0) {
        canvas.setPainter(this, globalZOrder_);
        draw(canvas, toWorld);
    }
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toWorld);
}

// The tree

void Node::adopt(Node& child, int zOrder) {
    // A child that had a parent is also discarded by this, so its actions and timers don't survive
    // the move.
    child.removeFromParent();
    child.parent_ = this;
    child.zOrder_ = zOrder;
    insertChild(&child);
    child.setOnStage(onStage_);
}

void Node::insertChild(Ref<Node> child) {
    // A newcomer goes behind its equals in the list, and so is drawn after them: 0 joining 0, 0, 1
    // lands third.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                                [](const Ref<Node>& other) { return other->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    // The parent's list may hold the last reference, and the erase below would then destroy this
    // node.
    const Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertChild(self);
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = this;
    // Callers further up may still be using this node, so it outlives the step even if nobody else
    // holds it.
    director().keepUntilStepEnds(self);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    setOnStage(false);
    discard();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setOnStage(bool onStage) {
    if (std::exchange(onStage_, onStage) == onStage) return;
    // onEnter() and onExit() may add or remove children, so the loop walks a copy and passes over
    // those that have left.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this) child->setOnStage(onStage);
    }
    onStage ? onEnter() : onExit();
}

void Node::discard() {
    onDiscard();
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector(children_)) child->discard();
}

// Actions

void Node::runAction(Ref<Action> action) { actions_.push_back({std::move(action), {}}); }

void Node::stopAction(const Action* action) {
    const auto found =
        std::ranges::find(actions_, action, [](const RunningAction& run) { return run.action.get(); });
    if (found == actions_.end()) return;
    // Held and taken off the list before stop(), which may itself change actions_. A null or
    // unknown action ends above, so stopActionByTag() may name a tag that nobody has.
    const Ref<Action> stopped = found->action;
    actions_.erase(found);
    stopped->stop();
}

void Node::stopActionByTag(int tag) { stopAction(actionByTag(tag)); }

void Node::stopAllActions() {
    // The list is emptied first, so an action started from within stop() joins the new list and
    // keeps running.
    for (const RunningAction& run : std::exchange(actions_, {})) run.action->stop();
}

Action* Node::actionByTag(int tag) const {
    const auto found =
        std::ranges::find(actions_, tag, [](const RunningAction& run) { return run.action->tag(); });
    return found != actions_.end() ? found->action.get() : nullptr;
}

void Node::tickAction(uint64_t serial) {
    const auto isThisRun = [serial](const RunningAction& run) { return run.age.serial() == serial; };
    const auto found = std::ranges::find_if(actions_, isThisRun);
    if (found == actions_.end()) return;
    const Ref<Action> action = found->action;
    const double time = found->age.tick();
    if (!hasReached(time, action->duration())) return action->seek(*this, time);
    action->finish(*this);
    // finish() may have changed the list, which makes found unusable, so the run is looked up
    // again by its serial.
    std::erase_if(actions_, isThisRun);
}

// Timers

void Node::addTimer(Member member, float interval, uint32_t repeats, float delay) {
    const auto pending = std::ranges::find(timers_, member, &PendingCall::member);
    // A member has at most one timer: asking again changes the interval alone, and the new repeats
    // and delay are ignored.
    if (pending != timers_.end()) return pending->timer.setInterval(interval);
    timers_.push_back({member, Timer(interval, repeats, delay)});
}

void Node::removeTimer(Member member) {
    std::erase_if(timers_, [member](const PendingCall& call) { return call.member == member; });
}

bool Node::hasTimer(Member member) const {
    return std::ranges::find(timers_, member, &PendingCall::member) != timers_.end();
}

void Node::unscheduleAll() {
    timers_.clear();
    unscheduleUpdate();
}

void Node::tickTimer(uint64_t serial) {
    const auto found =
        std::ranges::find(timers_, serial, [](const PendingCall& call) { return call.timer.serial(); });
    if (found == timers_.end() || !found->timer.tick()) return;
    // Copied out because the erase below invalidates found.
    const Member member = found->member;
    // A spent timer goes first, so that its function may ask for it again.
    if (found->timer.isSpent()) timers_.erase(found);
    (this->*member)();
}

}  // namespace engine
