#include "menus/Story_view.h"

#include <algorithm>

#include "menus/Labels.h"
#include "menus/TallScreen.h"
#include "shell/Routes.h"

namespace mira {
namespace {

struct Story {
    const char* textKey;
    /// Without one, the card waits for the player.
    std::optional<float> readingSeconds;
};

// The keys of levels 4 and 5 are crossed in the text table too.
constexpr Story kStories[] = {
    {"Story One", 11.12f},  {"Story Two", 6.23f},  {"Story Three", 6.65f},
    {"Story Five", 12.77f}, {"Story Four", 6.99f}, {"Story Six", std::nullopt},
};

constexpr Color kTextColor{255, 0, 255};
/// How long the story of the card that waits is told for.
constexpr float kWaitingStorySeconds = 7.5f;

}  // namespace

void Story_view::init() {
    announce("Story_view");
    level_ = std::clamp(which_level, 1, int(std::size(kStories)));
    const Story& story = kStories[level_ - 1];

    squeezeOver(*this, "Complete_PopupBg2.png")->setOpacity(100);
    createBackground(this, getFormatedString("Story_view_Story_%d.png", level_));
    addLabel(*this, JovMultiLanguageString(story.textKey), 32, {400, 75}, kTextColor)
        ->setDimensions({610, 500});
    skip_ = createSprite(this, "Common_skip.png", {697, 900}, 1);
    skip_->setScaleY(BtnScaleY);

    if (story.readingSeconds) scheduleOnce(&Story_view::Redirect, *story.readingSeconds);
    openForPlay();
}

void Story_view::Start_Vocal() {
    audio().playEffect(getFormatedString("Story_sound_%d.mp3", level_));
    if (!kStories[level_ - 1].readingSeconds) scheduleOnce(&Story_view::cueSkip, kWaitingStorySeconds);
}

bool Story_view::onTouchBegan(Vec2 finger) {
    if (skip_->boundingBox().contains(finger)) {
        Redirect();
        TapSound();
    }
    return true;
}

void Story_view::Redirect() {
    pressCue_.withdraw();
    Touch_Disable();  // Until the end of the fade.
    audio().stopAllEffects();
    unscheduleAll();
    if (level_ == 1) logDebug("initttttttttttttt story");
    director().replaceScene(fadeThroughBlack(0.2f, routes::levelScene(level_)));
}

}  // namespace mira
