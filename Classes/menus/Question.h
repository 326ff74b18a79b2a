// The yes-or-no panel, over a veil. It is built closed; its owner opens it and hands it the taps.
#pragma once

#include "shell/Common/Common.h"
#include "shell/PressCue.h"

namespace mira {

enum class Answer { None, Yes, No };

class Question : public Layer {
public:
    /// `textKey` names the message in the text table.
    explicit Question(const std::string& textKey, float textWidth = 550);

    Label& message() const { return *message_; }
    /// A picture of where Yes leads, under the message unless it is given a place.
    Sprite& showPicture(const std::string& image, Vec2 position = {384, 400});
    /// Unless the language is English, swaps the picture buttons for blank ones with the language's words.
    void fitToLanguage();

    /// While it is open the panel holds back the cue of whatever lies under it, and pulses this button when
    /// the child has been still for a while (Answer::None: none). Without this call the owner sees to cues.
    void cueOnOpen(Answer button, std::string line = {});

    // Both go in two steps of this length. A length of 0 takes effect in the next step of the game.
    void open(float stepSeconds);
    /// Open in this very step.
    void openAtOnce();
    void close(float stepSeconds);
    /// Gone at once.
    void shut();

    bool isOpen() const { return scale() > 0; }
    /// While it opens or closes.
    bool isBusy() const { return hasActions(); }
    /// The button under a point of the window. None until the panel is fully open.
    Answer answerAt(Vec2 windowPoint) const;

private:
    void growTo(float size, float stepSeconds);
    void offerCue();

    Ref<Sprite> yes_;
    Ref<Sprite> no_;
    Ref<Label> message_;
    Ref<Sprite> picture_;
    std::optional<Answer> cued_;
    std::string cueLine_;
    PressCue pressCue_{*this};
};

/// Asks whether to go and win more diamonds, for a price that the diamonds can't pay. Yes leads to the hub.
Ref<Question> moreDiamondsQuestion();

}  // namespace mira
