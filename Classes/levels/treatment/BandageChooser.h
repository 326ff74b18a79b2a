// The panel from which a child picks a bandage: nine designs on three pages, between a button to the next
// page and one to the previous. Each level that has one describes its look in a table.
#pragma once

#include <array>
#include <optional>

#include "shell/Beckoning.h"
#include "shell/Common/Common.h"

namespace mira {

struct BandageChooserLook {
    const char* panel;
    Vec2 panelAt;
    const char* nextButton;
    Vec2 nextAt;
    const char* previousButton;
    Vec2 previousAt;
    /// The previous button is the next one, mirrored.
    bool isPreviousMirrored = false;
    /// A printf format with the design's number, 1 to 9.
    const char* design;
    /// Where the three designs of a page lie.
    std::array<Vec2, 3> places;
    /// A button that leads nowhere is greyed out; otherwise it is hidden.
    bool greysSpentButton = false;
    const char* pageSound;
    /// The button gives way under the finger.
    bool pulsesButton = false;
    const char* choiceSound;
    /// The chosen design bows.
    bool pulsesChoice = false;
    float openSeconds = 0;
};

class BandageChooser : public Layer {
public:
    struct Choice {
        /// 1 to 9.
        int design;
        /// Its place on the panel.
        Vec2 from;
    };

    /// Built closed, on its first page. The look is kept, so it belongs in a constant table.
    explicit BandageChooser(const BandageChooserLook& look);

    void open();
    /// Without a delay and a time, at once.
    void close(float delay = 0, float seconds = 0);
    bool isOpen() const { return scale() > 0; }

    /// A touch on a button turns the page; one on a design chooses it. Nothing answers until the panel is
    /// fully open.
    std::optional<Choice> touch(Vec2 finger);
    /// Draws the eye to the designs of the page: each pulses about its own size until one is chosen, the page
    /// turns or the panel closes.
    void beckon();

private:
    static constexpr int kDesigns = 9;
    static constexpr int kPerPage = 3;
    static constexpr int kPages = kDesigns / kPerPage;

    bool press(Sprite& button, Vec2 finger);
    void showPage(int page);
    /// Ends the pulses of beckon().
    void calmDesigns();
    void offer(Sprite& button, bool isUseful);

    const BandageChooserLook& look_;
    std::array<Ref<Sprite>, kDesigns> designs_;
    Beckoning beckoning_;
    Ref<Sprite> nextButton_;
    Ref<Sprite> previousButton_;
    /// Counted from 0.
    int page_ = 0;
};

}  // namespace mira
