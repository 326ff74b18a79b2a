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
    /// From now on a touch on the tool starts a stroke. The trail reaches down to the tool's working end,
    /// which is `reach` above the finger.
    void lay(Ref<Sprite> tool, float reach = 0) { tool_ = std::move(tool), reach_ = reach; }

    void touch(Vec2 finger);
    /// Only a finger lower than it has been in this stroke counts. A complete stroke parks the tool.
    Progress move(Vec2 finger);
    void release() { lowest_.reset(); }

private:
    Ref<Sprite> trail_;
    Ref<Sprite> tool_;
    float reach_ = 0;
    /// Has a value during a stroke.
    std::optional<float> lowest_;
};

}  // namespace mira
