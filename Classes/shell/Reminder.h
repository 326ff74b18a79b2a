// Brings back what a screen wants next once the child has been still for a while: the pulse of the thing to
// touch, or the arrow to where a tool goes, and after a longer stillness the step's own line once more.
//
// A tap, a miss or a pause may hide a cue; only the end of the step takes the want away. Whoever asks for the
// next thing (a level's step, a board, a help card) says so with remind(), and forget() once it is done.
// Each scene has one reminder. It hears the wants of all its owners, and brings back the newest owner's:
// a board opened over a level is reminded of, and the level again once the board has said it is done. A
// popup inside an owner always comes before it, however late the owner asks.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

struct Want {
    /// Shows the cue again. It is called every few seconds of stillness, so it must do no harm when the cue
    /// still shows, and leave the thing at its own size and place.
    std::function<void()> cue = {};
    /// The step's own line, said once more after a longer stillness. Empty for none.
    std::string line = {};
    /// While this holds, the want waits, and stillness doesn't count: a popup over the step, say.
    std::function<bool()> waits = {};
};

class Reminder : public Node {
public:
    /// Of stillness, before the cue comes back, and again each time as long once more.
    static constexpr float kCueSeconds = 4;
    /// Of stillness, before the line is said again; once a stillness.
    static constexpr float kLineSeconds = 12;

    /// The reminder of the scene that the node is in, made when first asked for. Null while the node is in
    /// no scene.
    static Reminder* of(Node& node);

    /// In place of whatever the owner wanted before. The stillness counts from now.
    void want(Node& owner, Want want);
    void forget(const Node& owner);

private:
    struct Entry {
        Ref<Node> owner;
        Want want;
    };

    void onEnter() override;
    void onExit() override;
    void update() override;
    void restart();
    /// The newest entry whose owner is still on stage; the others are dropped.
    Entry* newest();

    std::vector<Entry> entries_;
    float still_ = 0;
    int cues_ = 0;
    bool hasSpoken_ = false;
    uint64_t touchEvents_ = 0;
    EffectId line_ = 0;
};

/// The owner wants this next. Does nothing while the owner is in no scene.
void remind(Node& owner, Want want);
/// The owner wants nothing more for now.
void forget(Node& owner);

}  // namespace mira
