// A window-sized node that can listen to the player. It is placed by its lower-left corner and scales about
// its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An accelerometer reading in units of standard gravity. x is positive while the right edge is the lower
/// one.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

class Layer : public Node {
public:
    Layer();

    // A layer hears nothing until it asks to, and then while it is on stage, visible or not.

    void setTouchEnabled(bool enabled) { hearsTouches_ = enabled; }
    bool isTouchEnabled() const { return hearsTouches_; }
    /// Hides the touches that this layer takes from the layers behind it.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    void setBackKeyEnabled(bool enabled) { hearsBackKey_ = enabled; }
    void setAccelerationEnabled(bool enabled) { hearsAcceleration_ = enabled; }

protected:
    /// `finger` is in this layer's coordinates. Return false to hear no more of this touch.
    virtual bool onTouchBegan(Vec2 /*finger*/) { return true; }
    virtual void onTouchMoved(Vec2 /*finger*/) {}
    virtual void onTouchEnded(Vec2 /*finger*/) {}
    virtual void onBackKey() {}
    virtual void OnAcceleration(Acceleration /*reading*/) {}

private:
    friend class EventDispatcher;

    bool hearsTouches_ = false;
    bool swallowsTouches_ = false;
    bool hearsBackKey_ = false;
    bool hearsAcceleration_ = false;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

private:
    void draw(Canvas& canvas, const Transform& toWorld) const override;
};

}  // namespace engine
