// The clipboard that lists the tools of the stage in play, with a tick on each one that is finished.
#pragma once

#include <span>

#include "levels/treatment/Board.h"

namespace mira {

class NoticeBoard : public Board {
public:
    NoticeBoard(const std::string& closeButton, Vec2 closeButtonAt);

    /// Turns to a fresh page without ticks. Its six cards lie in rows of two, the first pair at about (257,
    /// 683) and (510, 684), the rows a row's pitch apart. A page with fewer rows is that much shorter, and
    /// moves its cards down to its top; a card alone in the last row stands in its middle.
    void list(std::span<const ToolPicture> tools);
    /// `card` counts from 0. One that the page doesn't have is ignored.
    void tick(int card);

    void open();
    void openAtOnce();
    bool isCloseAt(Vec2 windowPoint) const { return isPressed(closeButton(), windowPoint); }

private:
    /// Its close button is what it waits for.
    void offerClose() { pressCue().offer(closeButton()); }

    Ref<Node> page_;
    std::vector<Ref<Sprite>> ticks_;
};

}  // namespace mira
