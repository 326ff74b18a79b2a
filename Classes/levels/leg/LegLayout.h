// The knee level's tools, and the places and layers that its segments share. All points are in the level's
// own space, which is shown mirrored and at 0.8 of its height: y runs from -128 to 1152.
#pragma once

#include "shell/Common/Common.h"

namespace mira::leg {

/// In the order of their use. Step s of the level offers tool s + 1.
enum class Tool {
    None,
    IceBag,
    Xray,
    Cutter,
    FirstTong,
    SecondTong,
    Suction,
    BoneCutter,
    Needle,
    Roll,
    KneeCap
};

constexpr int toolCount = 10;

constexpr int number(Tool tool) { return int(tool); }
constexpr int stepOf(Tool tool) { return number(tool) - 1; }

/// The middle of the cut.
constexpr Vec2 kKnee{194, 208};
constexpr Vec2 kTrayPlace{385, 6};
/// Where a tool lies when it has been put back. The plump ones lie higher, and the tube's pump hangs below.
constexpr Vec2 kToolPlace{384, 17};
constexpr Vec2 kPlumpToolPlace{379, 47};
/// The ice bag lies in the middle of its tray.
constexpr Vec2 kIceBagPlace{385, 18};
constexpr Vec2 kTubePlace{385, -102};

// Rotations of the hint arrow.
constexpr float kPointRight = -90;
constexpr float kPointLeft = 90;

constexpr int kFigureZ = 1;
constexpr int kTrolleyZ = 4;
constexpr int kTrayZ = 5;
constexpr int kWoundZ = 5;
constexpr int kToolZ = 6;
constexpr int kStitchZ = 9;
constexpr int kStrapZ = 10;
constexpr int kRaisedToolZ = 10;
constexpr int kRollZ = 15;
constexpr int kKneeCapZ = 20;
constexpr int kChooserZ = 25;
constexpr int kButtonZ = 28;
constexpr int kHintZ = 100;
constexpr int kBarZ = 101;
constexpr int kPopupZ = 102;

inline std::string trayPicture(Tool tool) { return getFormatedString("Pannl_items%d.png", number(tool)); }

/// What a tool's box has to touch to reach `target`.
constexpr Rect targetSquare(Vec2 target) { return {target.x + 5, target.y - 5, 5, 5}; }

}  // namespace mira::leg
