/*
 * The panel's own scale is its state: 0 is closed, 1 is open, and anything between is on the way.
 * Opening and closing either run through growTo() or set the scale directly, and answerAt() reads
 * the taps by that scale. Both ways of opening offer the cue and both ways of closing withdraw it.
 */
#include "menus/Question.h"

#include "menus/Labels.h"
#include "shell/Language.h"

namespace mira {
namespace {

constexpr float kTextSize = 50;
constexpr float kTextHeight = 300;
constexpr Color kTextColor{255, 0, 0};
constexpr float kHalfwayScale = 0.8f;

void writeOn(Sprite& button, const char* blankImage, const char* textKey, float shift) {
    button.setImage(blankImage);
    addLabel(button, JovMultiLanguageString(textKey), kTextSize,
             button.contentSize().centre() + Vec2{shift, 0});
}

}  // namespace

Question::Question(const std::string& textKey, float textWidth) {
    setScale(0);
    addVeil(this);
    createBackground(this, "Common_Skip_panel.png");
    yes_ = createSprite(this, "Common_yes.png", {250, 218});
    no_ = createSprite(this, "Common_NO.png", {534, 218});
    message_ = addLabel(*this, JovMultiLanguageString(textKey), kTextSize, kWindowCentre, kTextColor);
    message_->setDimensions({textWidth, kTextHeight});
}

// Call this once at most: writeOn() adds a new label each time, so a second call would lay the
// words over themselves.
void Question::fitToLanguage() {
    if (LanguageID == kEnglish) return;
    message_->setScale(0.8f);
    writeOn(*yes_, "Common_Blank_yes.png", "Yes   ",
            20);  // The shift makes up for the word's trailing blanks.
    writeOn(*no_, "Common_Blank_no.png", "No", 0);
}

Sprite& Question::showPicture(const std::string& image, Vec2 position) {
    // Later calls reuse the one sprite, so a panel has a single picture of this kind. Leaving out
    // the position moves it back to the default place.
    if (!picture_) picture_ = createSprite(this, image, position);
    picture_->setImage(image);
    picture_->setPosition(position);
    return *picture_;
}

void Question::cueOnOpen(Answer button, std::string line) {
    cued_ = button;
    cueLine_ = std::move(line);
}

void Question::open(float stepSeconds) {
    growTo(1, stepSeconds);
    offerCue();
}

void Question::openAtOnce() {
    stopAllActions();
    setScale(1);
    offerCue();
}

void Question::offerCue() {
    // An unset cue and Answer::None differ: unset leaves pressCue_ alone, while None makes it hold
    // without a button to pulse.
    if (!cued_) return;
    if (*cued_ == Answer::None) return pressCue_.hold();
    pressCue_.offer(*cued_ == Answer::Yes ? *yes_ : *no_, cueLine_);
}

void Question::close(float stepSeconds) {
    pressCue_.withdraw();
    growTo(0, stepSeconds);
}

void Question::shut() {
    pressCue_.withdraw();
    stopAllActions();
    setScale(0);
}

// Opening with a step of 0.2 goes to 0.8 in 0.2 seconds and to 1 in another 0.2. Closing passes
// through 0.8 as well, on its way to 0.
void Question::growTo(float size, float stepSeconds) {
    stopAllActions();  // A level may close the panel while it is still opening.
    runAction(sequence(scaleTo(stepSeconds, kHalfwayScale), scaleTo(stepSeconds, size)));
}

Answer Question::answerAt(Vec2 windowPoint) const {
    // Scale alone is not enough: a panel that has just been told to close still stands at 1, but
    // already has its action.
    if (scale() != 1 || isBusy()) return Answer::None;
    if (yes_->worldBox().contains(windowPoint)) return Answer::Yes;
    if (no_->worldBox().contains(windowPoint)) return Answer::No;
    return Answer::None;
}

Ref<Question> moreDiamondsQuestion() {
    const Ref<Question> question =
        make<Question>("Sorry! You don't have enough    Do you want to get more ?");
    createSprite(question, "Common_Diomonds.png", {316, 573});  // The message leaves a gap for it.
    // After the message's last words.
    question->showPicture("Question_Play.png", {560, 435}).setScale(0.8f);
    return question;
}

}  // namespace mira
