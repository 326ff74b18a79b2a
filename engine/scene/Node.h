// A place in the scene tree: a transform, children, and the actions and timers that run while it is on stage.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Timer.h"

namespace engine {

class Canvas;

class Node : public Object {
public:
    Node() = default;
    ~Node() override;

    // Placement. Rotation is clockwise, in degrees; the anchor is a share of the content size.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The x scale.
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    float rotation() const { return rotation_.x; }
    Vec2 rotationAngles() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = {degrees, degrees}; }
    void setRotation(float x, float y) { rotation_ = {x, y}; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    /// In the parent's coordinates, whatever the visibility and opacity.
    Rect boundingBox() const { return transform().apply(contentBox()); }
    Rect worldBox() const { return worldTransform().apply(contentBox()); }
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }
    Transform transform() const;
    Transform worldTransform() const;

    // Looks. Visibility passes to children; colour and opacity don't.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    uint8_t opacity() const { return color_.a; }
    void setOpacity(uint8_t opacity);
    /// The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    /// Leaves the opacity as it is.
    void setColor(Color color);

    // The tree. Children draw by z-order, then in the order added; those below 0 draw behind their parent.

    template <class T>
    Ref<T> addChild(Ref<T> child, int zOrder = 0) {
        adopt(*child, zOrder);
        return child;
    }
    template <class T>
    Ref<T> addChild(Ref<T> child, int zOrder, int tag) {
        child->setTag(tag);
        return addChild(std::move(child), zOrder);
    }
    /// Stops the node's actions and timers, and its descendants'. It stays alive until the step is over.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing children in a loop.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// A changed z-order puts the node in front of its new equals.
    void setZOrder(int zOrder);
    /// Lifts the node's own drawing out of the tree's order: a larger value draws later.
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }
    float globalZOrder() const { return globalZOrder_; }
    bool isOnStage() const { return onStage_; }

    // Actions. One counts as running from runAction() on, and first acts in the next step.

    void runAction(Ref<Action> action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int actionCount() const { return int(actions_.size()); }
    bool hasActions() const { return !actions_.empty(); }

    // Timers, each known by its member function. Asking for a pending one again keeps its time.

    /// A delay of 0 means the next step.
    template <class Self>
    void scheduleOnce(void (Self::*member)(), float delay) {
        addTimer(static_cast<Member>(member), 0, 0, delay);
    }
    /// Every `interval` seconds; without one, every step.
    template <class Self>
    void schedule(void (Self::*member)(), float interval = 0) {
        addTimer(static_cast<Member>(member), interval, kForever, interval);
    }
    /// After `delay`, and then `repeats` more times.
    template <class Self>
    void schedule(void (Self::*member)(), float interval, uint32_t repeats, float delay) {
        addTimer(static_cast<Member>(member), interval, repeats, delay);
    }
    template <class Self>
    void unschedule(void (Self::*member)()) {
        removeTimer(static_cast<Member>(member));
    }
    template <class Self>
    bool isScheduled(void (Self::*member)()) const {
        return hasTimer(static_cast<Member>(member));
    }
    void scheduleUpdate() { wantsUpdate_ = true; }
    void unscheduleUpdate() { wantsUpdate_ = false; }
    /// Every timer, and the update.
    void unscheduleAll();

    /// Draws the node and its descendants.
    void visit(Canvas& canvas, const Transform& parentToWorld) const;

protected:
    /// Once a step between scheduleUpdate() and unscheduleUpdate(). A step lasts kStepSeconds.
    virtual void update() {}
    /// Once a step before any update(), for nodes that move by themselves, such as particles and skeletons.
    virtual void advance() {}
    /// The node comes on stage, or its scene is uncovered.
    virtual void onEnter() {}
    /// The node leaves the stage, or its scene is covered.
    virtual void onExit() {}
    /// The node is removed, or its scene leaves the stack, covered or not.
    virtual void onDiscard() {}
    virtual void onColorChanged() {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) const {}
    /// What the node covers, in its own coordinates.
    virtual Rect contentBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }

    /// Makes the position that of the lower-left corner. The anchor stays the centre of scaling and turning.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

private:
    friend class Director;
    friend class Scheduler;

    using Member = void (Node::*)();
    struct RunningAction {
        Ref<Action> action;
        Stopwatch age;
    };
    struct PendingCall {
        Member member;
        Timer timer;
    };

    void adopt(Node& child, int zOrder);
    void insertChild(Ref<Node> child);
    void setOnStage(bool onStage);
    void discard();
    void addTimer(Member member, float interval, uint32_t repeats, float delay);
    void removeTimer(Member member);
    bool hasTimer(Member member) const;
    void tickAction(uint64_t serial);
    void tickTimer(uint64_t serial);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Vec2 anchor_;
    Size contentSize_;
    Color color_ = kWhite;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    float globalZOrder_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool wantsUpdate_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<RunningAction> actions_;
    std::vector<PendingCall> timers_;
};

}  // namespace engine
