// The table at the bottom of the hand level, across which the tools slide on their trays from right to left.
#pragma once

#include <array>

#include "levels/hand/HandTools.h"
#include "shell/Common/Common.h"

namespace mira::hand {

constexpr Vec2 kTraySpot{392, 3};
constexpr Vec2 kIconSpot{371, 41};
/// Some trays come in this much higher.
constexpr Vec2 kRaised{0, I5_Height};
/// Some rise to this height as they leave.
constexpr float kLiftedY = 99;

/// A spoken line, and the time after which it is cut off.
struct Line {
    const char* file = nullptr;
    float seconds = 0;

    ActionRef spoken() const { return SoundAction::create(file, seconds); }
};

/// Waits, moves and then says the line, if there is one. It takes the place of the sprite's earlier slide.
void slide(Node* sprite, float delay, Vec2 to, Line line = {});
/// Slides off to the left, where it ends at this height.
void slideAway(Node* sprite, float delay, float y, Line line = {});

/// Pulses, to ask to be taken.
void panel_action(Node* sprite);
void panel_stop_action(Node* sprite);

class ToolPanel {
public:
    /// Lays the tube ready. Every other tool waits on the right.
    void addTo(Node* level);

    Sprite* tray(Tool tool) const { return trays_[number(tool) - 1]; }
    Sprite* icon(Tool tool) const { return panelTools_[number(tool) - 1]; }
    Sprite* bottleCap() const { return bottleCap_; }

    /// Slides the tool in on its tray, and says the line when it is there.
    void bringIn(Tool tool, float delay, Line line = {}, Vec2 iconAt = kIconSpot, Vec2 trayAt = kTraySpot);
    /// Slides the tool out on its tray.
    void takeAway(Tool tool, float delay, Line line = {});
    /// Clears away every tool before `next` with its tray, whether it was used or not.
    void clearBefore(Tool next, float seconds);
    /// Clears away every tool, and leaves the trays.
    void clearIcons();

private:
    std::array<Ref<Sprite>, kToolCount> trays_;
    std::array<Ref<Sprite>, kToolCount> panelTools_;
    Ref<Sprite> bottleCap_;
};

}  // namespace mira::hand
