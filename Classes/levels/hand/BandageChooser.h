// The panel that offers the nine bandage designs, three to a page.
#pragma once

#include <array>
#include <optional>

#include "shell/Common/Common.h"

namespace mira::hand {

/// Hidden until it is opened. Points are in its parent's coordinates.
class BandageChooser : public Node {
public:
    BandageChooser();

    void open();
    /// Turns the page if the finger is on one of the two buttons.
    bool turnPageAt(Vec2 finger);
    /// The design under the finger, 1 to 9.
    std::optional<int> designAt(Vec2 finger) const;

private:
    static constexpr int kDesigns = 9;
    static constexpr int kPerPage = 3;

    void showPage(int page);

    Ref<Sprite> nextButton_;
    Ref<Sprite> previousButton_;
    std::array<Ref<Sprite>, kDesigns> bandagePictures_;
    /// Counted from 0.
    int bandagePage_ = 0;
};

}  // namespace mira::hand
