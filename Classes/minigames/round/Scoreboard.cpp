/*
 * Builds two plates, keeps the label of each number and rewrites only those labels as the round
 * reports changes.
 */
#include "minigames/round/Scoreboard.h"

#include "menus/Labels.h"

namespace mira {
namespace {

/// Bonuses add to the seconds without ever carrying over into minutes.
std::string clockText(int seconds) { return formatText("%.2d:%.2d", 0, seconds); }

// `fromCentre` shifts the text sideways from the middle of the plate.
Ref<Label> write(Node* plate, const std::string& text, float fromCentre) {
    return addLabel(*plate, text, 30, plate->contentSize().centre() + Vec2{fromCentre, 0});
}

}  // namespace

// The `first` prefixes are used only here; showTime() and showScore() put the `later` ones in
// their place.
Scoreboard::Scoreboard(const ScoreboardStyle& style, int seconds, int score) : style_(style) {
    time_ = addPlate(256, "Time:", -40, style.time.first + clockText(seconds));
    score_ = addPlate(500, "Score:", -30, style.score.first + std::to_string(score));
}

Ref<Label> Scoreboard::addPlate(float x, const std::string& caption, float captionX,
                                const std::string& number) {
    const Ref<Sprite> plate = createSprite(this, "Memory_Panel_Button2.png", {x, style_.y});
    plate->setScaleX(1.1f);
    // A lone number sits in the middle. With a caption, it moves 50 to the right to make room.
    if (!style_.hasCaptions) return write(plate, number, 0);
    write(plate, JovMultiLanguageString(caption), captionX);
    return write(plate, number, 50);
}

// With an empty prefix, 75 seconds read "00:75".
void Scoreboard::showTime(int seconds) { time_->setText(style_.time.later + clockText(seconds)); }
void Scoreboard::showScore(int score) { score_->setText(style_.score.later + std::to_string(score)); }

}  // namespace mira
