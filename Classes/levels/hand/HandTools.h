// The twelve tools of the hand level, and the four stages that they fall into.
#pragma once

namespace mira::hand {

/// In the order of their use. A tool's number is also that of its picture.
enum class Tool {
    None,
    Tube,
    XRay,
    Bottle,
    Swab,
    Cutter,
    Tong,
    SecondTong,
    Tweezer,
    Glue,
    Needle,
    Wrap,
    Bandage,
};

constexpr int kToolCount = 12;
constexpr int number(Tool tool) { return int(tool); }

enum class Stage { Soothe = 1, Open, Mend, Dress };

constexpr Tool firstTool(Stage stage) {
    constexpr Tool kFirsts[] = {Tool::Tube, Tool::Cutter, Tool::Tweezer, Tool::Needle};
    return kFirsts[int(stage) - 1];
}

constexpr Stage following(Stage stage) { return Stage(int(stage) + 1); }

}  // namespace mira::hand
