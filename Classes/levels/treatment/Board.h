// What a level's own popups have in common: a veil with a panel on it, built closed, and opened and closed by
// scaling.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

/// A tool's picture as a board shows it.
struct ToolPicture {
    const char* file = "";
    Vec2 at;
    float scale = 1;
    float rotation = 0;
    /// A further factor on the height alone.
    float squash = 1;
};

class Board : public Layer {
public:
    /// How long each stage of a board's opening or closing takes.
    static constexpr float kStepSeconds = 0.2f;

    explicit Board(const std::string& panel);

    bool isOpen() const { return scale() > 0; }
    /// Opening or closing. A mere pulse doesn't count.
    bool isBusy() const { return hasActions() && !actionByTag(kPulseTag); }
    /// Open, or on its way in or out.
    bool isInTheWay() const { return isOpen() || isBusy(); }
    /// Fully open and at rest: only then do its buttons answer.
    bool isSettled() const { return isOpen() && !isBusy(); }

    /// Shrinks away in two steps of this length.
    void close(float stepSeconds = kStepSeconds);

    /// How long the board takes to grow and wobble.
    static constexpr float kBounceSeconds = 5 * kStepSeconds;

protected:
    /// Grows to full size and wobbles twice.
    static ActionRef bounce();
    static Ref<Sprite> addPicture(Node* parent, const ToolPicture& picture);
    Ref<Sprite> addCloseButton(const std::string& file, Vec2 position);
    bool isPressed(const Node& button, Vec2 windowPoint) const;

    Sprite& panel() const { return *panel_; }

private:
    Ref<Sprite> panel_;
};

}  // namespace mira
