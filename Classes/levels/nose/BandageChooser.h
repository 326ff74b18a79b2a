// The panel from which a child picks a plaster: nine designs on three pages, between two arrows.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class BandageChooser : public Layer {
public:
    struct Choice {
        /// The design as it looks on the nose.
        std::string picture;
        /// Its place on the panel.
        Vec2 from;
    };

    /// Built closed.
    BandageChooser();

    void open() { runAction(scaleTo(0.5f, 1)); }
    void closeAfter(float delay) { runAction(sequence(wait(delay), scaleTo(0.2f, 0))); }

    /// A touch on an arrow turns the page; one on a design chooses it.
    std::optional<Choice> touch(Vec2 finger);

private:
    bool pressArrow(Sprite& arrow, Vec2 finger);
    void showPage(int page);

    std::vector<Ref<Sprite>> designs_;
    Ref<Sprite> nextArrow_;
    Ref<Sprite> previousArrow_;
    int page_ = 0;
};

}  // namespace mira
