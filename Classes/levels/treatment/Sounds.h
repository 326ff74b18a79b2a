// Two ways of keeping a level's sounds from piling up.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

/// Lets a sound through at most once in a while, however fast the finger moves. Add it to the level as a
/// child.
class SoundGate : public Node {
public:
    /// False when the gate was still shut.
    bool play(const std::string& file, float quietSeconds) {
        if (hasActions()) return false;
        runAction(wait(quietSeconds));
        audio().playEffect(file);
        return true;
    }
};

/// A speaker who breaks off one line to say the next.
class Voice {
public:
    void say(const std::string& file) {
        stop();
        line_ = audio().playEffect(file);
    }
    void stop() { audio().stopEffect(line_); }

private:
    EffectId line_ = 0;
};

}  // namespace mira
