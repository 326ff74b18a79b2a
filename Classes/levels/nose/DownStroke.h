// A tool that lies on the nose and is drawn downwards, leaving a picture behind it that grows to its full
// length: the knife with its cut, the roll with its bandage.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class DownStroke {
public:
    enum class Progress { None, Longer, Complete };

    /// The trail starts at scale 0, and hangs from the middle of its top edge.
    void setTrail(Ref<Sprite> trail);
    /// From now on a touch on the tool starts a stroke.
    void lay(Ref<Sprite> tool) { tool_ = std::move(tool); }

    void touch(Vec2 finger);
    /// Only a finger lower than it has been in this stroke counts. A complete stroke parks the tool.
    Progress move(Vec2 finger);
    void release() { lowest_.reset(); }

private:
    Ref<Sprite> trail_;
    Ref<Sprite> tool_;
    /// Has a value during a stroke.
    std::optional<float> lowest_;
};

}  // namespace mira
