// The root of one screen's tree, and the transitions that lead from one scene to the next.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {};

/// Hand one to the director in place of its incoming scene. While it runs both scenes are on stage, its own
/// children draw over them and input is off. A subclass starts its animation in onEnter().
class Transition : public Scene {
public:
    Transition(float seconds, Ref<Scene> incoming) : seconds_(seconds), incoming_(std::move(incoming)) {}

protected:
    float seconds() const { return seconds_; }
    Scene& incoming() const { return *incoming_; }

    void hideOutShowIn();
    /// The incoming scene has the stage to itself from the next step on.
    void finish();

private:
    friend class Director;

    void markOver() { isOver_ = true; }

    float seconds_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool isOver_ = false;
};

Ref<Scene> fadeThroughBlack(float seconds, Ref<Scene> incoming);

}  // namespace engine
