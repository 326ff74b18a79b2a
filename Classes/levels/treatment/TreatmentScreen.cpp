/*
 * Runs the frame around a level's play: it routes touches and the back key to the bar, the popups
 * or the level, and lets one popup at a time hold the screen. A touch goes to the bar first, then
 * to whatever popup is in the way, then to the frame's buttons, and only what is left reaches the
 * level. A finished stage and a Yes to the skip question both end in openRewardBoard(), and both
 * ways off that board pass through leaveRewardBoard() before the level's hook hears the coins. The
 * flag ispopupopen is kept in step throughout, because the bar reads it too.
 */
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

// Building.

void TreatmentScreen::createFrame(const TreatmentLayout& layout) {
    // Stored before anything else, since createPopups() and the later touch, back key and reward
    // handling read positions, times and switches from this copy.
    layout_ = layout;
    hints_ = addChild(HintAnimation::create(), layout.hintZ);
    bursts_ = addChild(ParticleSetup::create(), layout.burstZ);
    noticeBursts_ = addChild(ParticleSetup::create(), layout.noticeBurstZ);
    bar_ = Common_coin_diamond_class::addTo(this, layout.barZ, layout.barY);
    if (layout.isMirrored) bar_->setScaleX(-1);
}

void TreatmentScreen::createPopups() {
    // Without a position the icon stays null, which press() and tickNotice() check for. The notice
    // board itself is created either way, so the other methods call it unchecked.
    if (layout_.noticeAt) {
        noticeIcon_ = createFrameButton("common_Notice_popup_Front.png", *layout_.noticeAt, layout_.noticeZ);
    }
    skipButton_ = createFrameButton("Common_skip.png", layout_.skipAt, layout_.skipZ);
    skipButton_->setScaleY(BtnScaleY);

    popups_ = addChild(make<Layer>(), layout_.popupZ);
    if (layout_.isMirrored) popups_->setScaleX(-1);
    handOverVeil_ = popups_->addChild(make<StandInVeil>());
    noticeBoard_ = popups_->addChild(make<NoticeBoard>(layout_.noticeClose, layout_.noticeCloseAt));
    CreateRewardScreen();
    CreateSkipPopup();
}

Ref<Sprite> TreatmentScreen::createFrameButton(const std::string& file, Vec2 position, int z) {
    Ref<Sprite> button = createSprite(this, file, position, z);
    button->setFlippedX(layout_.isMirrored);
    return button;
}

void TreatmentScreen::CreateRewardScreen() { rewardBoard_ = popups_->addChild(make<RewardBoard>()); }

void TreatmentScreen::CreateSkipPopup() {
    skipQuestion_ = popups_->addChild(
        make<Question>("There are some tools you haven't used yet, you still want to leave the level?"));
    if (layout_.hasWordedButtons) skipQuestion_->fitToLanguage();
    // Going back to the tools loses nothing.
    skipQuestion_->cueOnOpen(Answer::No);
}

void TreatmentScreen::onDiscard() {
    Screen::onDiscard();
    // While this is set and its own question is closed, the bar ignores its buttons, so the flag
    // must not stay set after the level has gone.
    ispopupopen = false;
}

// What the level's steps ask for.

void TreatmentScreen::HideUI() {
    skipButton_->setVisible(false);
    bar_->homeButton()->setVisible(false);
}

void TreatmentScreen::ShowUI() {
    skipButton_->setVisible(true);
    bar_->homeButton()->setVisible(true);
}

void TreatmentScreen::tickNotice(int card, float burstDelay) {
    if (!noticeIcon_) return;
    noticeBoard_->tick(card);
    noticeBursts_->ResetParticle(false, noticeIcon_->position(), burstDelay);
    noticeIcon_->runAction(sequence(rotateTo(0.3f, -20), rotateTo(0.3f, 20), rotateTo(0.3f, 0)));
}

bool TreatmentScreen::isPopupInTheWay() const {
    return bar_->holdsInput() || bar_->isBusy() || noticeBoard_->isInTheWay() || rewardBoard_->isInTheWay() ||
           skipQuestion_->isOpen() || skipQuestion_->isBusy();
}

void TreatmentScreen::remindOfStep(Want want) {
    // The test sits inside the wrapper, so it is made each time the cue fires and not when the
    // step is announced. A want without a cue stays without one.
    if (want.cue)
        want.cue = [this, cue = std::move(want.cue)] {
            if (!isPopupInTheWay()) cue();
        };
    // Nor is the line said, or the stillness counted, under the veil.
    if (!want.waits) want.waits = [this] { return isPopupInTheWay(); };
    remind(*this, std::move(want));
}

// Touches and the back key.

bool TreatmentScreen::onTouchBegan(Vec2 finger) {
    if (bar_->holdsInput() || bar_->isBusy()) return true;
    if (isPopupInTheWay()) {
        // The popups are asked in window coordinates, while the frame's buttons and the level take
        // the finger as it came.
        touchPopups(toWorld(finger));
    } else if (!touchFrameButtons(finger)) {
        onPlayTouch(finger);
    }
    return true;
}

void TreatmentScreen::touchPopups(Vec2 windowPoint) {
    const Answer answer = skipQuestion_->answerAt(windowPoint);
    if (noticeBoard_->isCloseAt(windowPoint) || noticeBoard_->isBesidePanel(windowPoint)) {
        noticeBoard_->close(layout_.closeStep);
        finishClosing();
    } else if (rewardBoard_->isOkAt(windowPoint)) {
        if (layout_.okHushes) audio().stopAllEffects();
        acceptReward(Pressed::Button);
    } else if (rewardBoard_->isCloseAt(windowPoint)) {
        closeReward(Pressed::Button);
    } else if (answer == Answer::Yes) {
        Tap_Sound();
        // The question is left open here: openRewardBoard() must still find it open to put the
        // veil up, and then shuts it.
        openRewardBoard(true);
    } else if (answer == Answer::No) {
        skipQuestion_->close(layout_.closeStep);
        finishClosing();
    }
}

void TreatmentScreen::finishClosing() {
    Tap_Sound();
    ispopupopen = false;
    if (layout_.closeLock > 0) lockInput(layout_.closeLock);
}

bool TreatmentScreen::touchFrameButtons(Vec2 finger) {
    if (press(noticeIcon_, finger)) {
        layout_.isNoticePrompt ? noticeBoard_->openAtOnce() : noticeBoard_->open();
    } else if (press(skipButton_, finger)) {
        skipQuestion_->open(layout_.openStep);
    } else {
        return false;
    }
    ispopupopen = true;
    return true;
}

bool TreatmentScreen::press(Sprite* button, Vec2 finger) {
    if (!button || !button->boundingBox().contains(finger)) return false;
    Tap_Sound();
    // A press during a running effect or the icon's swing still counts but starts no second
    // effect, so the height read below is never one caught halfway through an animation.
    if (layout_.hasPressEffects && !button->hasActions()) {
        // The effect ends at scale 1, which is not the skip button's.
        const float height = button->scaleY();
        TapEffect(button);
        button->runAction(sequence(wait(0.4f), scaleTo(0, 1, height)));
    }
    return true;
}

void TreatmentScreen::onBackKey() {
    // With nothing of the frame's open, the key is the bar's: it closes the bar's overlay or
    // toggles its leave question.
    if (bar_->holdsInput() || !isPopupInTheWay()) return bar_->pressBack();
    if (noticeBoard_->isBusy() || rewardBoard_->isBusy() || skipQuestion_->isBusy() || bar_->isBusy()) return;

    if (rewardBoard_->isOpen()) {
        return rewardBoard_->isSkipped() ? onBackAtSkippedBoard() : acceptReward(Pressed::BackKey);
    }
    if (noticeBoard_->isOpen()) noticeBoard_->close(layout_.closeStep);
    if (skipQuestion_->isOpen()) skipQuestion_->close(layout_.backStep);
    ispopupopen = false;
}

// The reward board.

void TreatmentScreen::openRewardBoard(bool isSkipped) {
    // What is open goes at once, and the board may wait a moment before it grows: the window stays dim.
    if (noticeBoard_->isOpen() || skipQuestion_->isOpen()) handOverVeil_->standInFor(rewardBoard_);
    // Comes after the veil's check, which asks what is open, and before lockInput() below, because
    // closing the bar's overlay switches input on again.
    closeOtherPopups();
    ispopupopen = true;
    Reward offer = reward(isSkipped);
    // Read before the offer is moved into the board. A given lock of 0 is kept and means no lock;
    // only an absent one falls back to the counting time.
    const float lock = offer.pace.lock.value_or(offer.countSeconds());
    if (layout_.hasPlainCheer) {
        PlainCheer(this, layout_.cheerZ);
    } else {
        DoneParticle(this, layout_.cheerZ, layout_.hasDoubleCheer);
    }
    rewardBoard_->open(std::move(offer), isSkipped);
    if (lock > 0) lockInput(lock);
}

// A stage can end by itself while the player has something open. Two popups at once would each wait for the
// other.
void TreatmentScreen::closeOtherPopups() {
    bar_->closeOverlay();
    // The call flips the question's state, so without this test it would open a closed one.
    if (ispopupopen_level) bar_->toggleLeavePopup();
    noticeBoard_->shut();
    skipQuestion_->shut();
}

void TreatmentScreen::acceptReward(Pressed pressed) {
    // Tests whether there is an answer, not its amount: a board left with 0 coins still reaches
    // the level.
    if (const std::optional<int> coins = leaveRewardBoard(pressed)) onRewardAccepted(*coins, pressed);
}

void TreatmentScreen::closeReward(Pressed pressed) {
    if (const std::optional<int> coins = leaveRewardBoard(pressed)) onRewardClosed(*coins, pressed);
}

std::optional<int> TreatmentScreen::leaveRewardBoard(Pressed pressed) {
    const std::optional<int> coins = rewardBoard_->leave(layout_.closeStep);
    // The board was not ready to be left, so the flag stays set, no tap sounds and the level hears
    // nothing.
    if (!coins) return std::nullopt;
    ispopupopen = false;
    if (pressed == Pressed::Button) Tap_Sound();
    return coins;
}

void TreatmentScreen::onRewardClosed(int /*coins*/, Pressed pressed) {
    if (pressed == Pressed::Button && layout_.closeLock > 0) lockInput(layout_.closeLock);
}

}  // namespace mira
