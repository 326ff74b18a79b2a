// What a level's own popups have in common: a veil with a panel on it, built closed, and opened and closed by
// scaling.
#pragma once

#include <span>

#include "shell/Common/Common.h"
#include "shell/PressCue.h"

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

    /// The rows of cards lie this far apart, and each row a board lacks makes it this much shorter.
    static constexpr float kRowPitch = 178;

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
    /// Gone at once, as when a stage ends while the board is open.
    void shut();
    /// A tap on the veil, beside the panel, of a board at rest.
    bool isBesidePanel(Vec2 windowPoint) const;

    /// How long the board takes to grow and wobble.
    static constexpr float kBounceSeconds = 5 * kStepSeconds;

protected:
    /// A board of cards, as tall as their rows. `panels` holds the panel for one row, for two rows and so on,
    /// and must outlast the board. It is built with the tallest, and the others are decoded ahead, since only
    /// the stage decides which shows. Its close button stays at the top right of the panel, wherever the
    /// fitting puts that.
    Board(std::span<const char* const> panels, const std::string& closeButton, Vec2 closeButtonAt);

    /// Grows to full size and wobbles twice.
    static ActionRef bounce();
    static Ref<Sprite> addPicture(Node* parent, const ToolPicture& picture);
    Ref<Sprite> addCloseButton(const std::string& file, Vec2 position);
    /// A board of cards has one.
    Sprite& closeButton() const { return *closeButton_; }
    bool isPressed(const Node& button, Vec2 windowPoint) const;

    /// How many cards the tallest panel holds, in rows of two.
    size_t mostCards() const { return 2 * panels_.size(); }
    /// Makes the board as tall as the rows of these cards, about the window's centre, and moves `page`, which
    /// holds the cards, down to its top, and the close button with it. Gives how far the top and the bottom
    /// each came in: what lies at the bottom moves up by it.
    Vec2 fitToCards(size_t cards, Node& page);
    /// Cards lie in rows of two, `pairGap` apart. One alone in the last row stands in its middle: how far
    /// card `i` of `count` moves for that.
    static Vec2 centringOf(size_t i, size_t count, float pairGap);

    /// What the board waits for while it is open. Closing it takes the want away.
    PressCue& pressCue() { return pressCue_; }

private:
    std::span<const char* const> panels_;
    Ref<Sprite> panel_;
    Ref<Sprite> closeButton_;
    Vec2 closeButtonAt_;
    PressCue pressCue_{*this};
};

}  // namespace mira
