// A page number with the two arrows that turn it. An arrow that leads nowhere is dimmed and doesn't answer.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class Pager {
public:
    Pager(Ref<Sprite> previous, Ref<Sprite> next) : previous_(std::move(previous)), next_(std::move(next)) {}

    int page() const { return page_; }
    /// Back to the first of this many pages.
    void reset(int pageCount);
    /// The arrow under the point, if it answers; null for none or a dimmed one.
    Sprite* arrowAt(Vec2 point) const;
    /// One of the two arrows, as arrowAt() found it.
    void turn(Sprite& arrow);
    Sprite& arrow(bool isForward) const { return isForward ? *next_ : *previous_; }

private:
    void dimArrows();

    Ref<Sprite> previous_;
    Ref<Sprite> next_;
    int page_ = 0;
    int pageCount_ = 0;
};

}  // namespace mira
