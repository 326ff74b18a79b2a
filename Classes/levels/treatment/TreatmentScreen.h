// The frame of a level with tools and rewards: the bar, the hint and burst layers, the skip button and its
// question, the notice board, the reward board and the back key. A level adds its picture and its steps.
//
// A level calls createFrame() and then createPopups() in its init(), takes its touches in onPlayTouch(),
// onTouchMoved() and onTouchEnded(), says in reward() what a board shows, and pays in onRewardAccepted().
#pragma once

#include "levels/treatment/NoticeBoard.h"
#include "levels/treatment/RewardBoard.h"
#include "menus/Common_coin_diamond_class.h"
#include "menus/Question.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/Reminder.h"

namespace mira {

/// Where a level has the parts of its frame, in its own coordinates, and how its popups behave.
struct TreatmentLayout {
    int hintZ = 0;
    int burstZ = 0;
    int noticeBurstZ = 0;
    int barZ = 0;
    float barY = 2 * I5_Height;

    Vec2 skipAt{716, 967 + 2 * I5_Height};
    int skipZ = 0;
    /// A level without a notice board has none.
    std::optional<Vec2> noticeAt = Vec2{66, 800 + 2 * I5_Height};
    int noticeZ = 0;
    const char* noticeClose = "Setting_close.png";
    Vec2 noticeCloseAt{670, 915};

    int popupZ = 0;
    /// Of the four bursts that greet the reward board.
    int cheerZ = 49;
    /// The level's layer has an x scale of -1, so the bar, the buttons and the popups are mirrored back.
    bool isMirrored = false;

    /// Each of the two steps in which the skip question opens, and in which any popup closes.
    float openStep = Board::kStepSeconds;
    float closeStep = Board::kStepSeconds;
    /// The same for the back key on the skip question.
    float backStep = 0;
    /// How long input is locked when a button has closed the notice board or the skip question.
    float closeLock = 0.5f;
    /// The notice board is there at once, and can be closed while it still wobbles.
    bool isNoticePrompt = false;
    /// The skip button and the notice icon give way under the finger.
    bool hasPressEffects = false;
    /// In other languages than English the skip question has blank buttons with words on them.
    bool hasWordedButtons = false;
    /// Four white bursts join the coloured ones that greet the reward board.
    bool hasDoubleCheer = false;
    /// The bursts that greet the reward board keep their own pale colours.
    bool hasPlainCheer = false;
    /// The reward board's OK button cuts off every sound effect.
    bool okHushes = false;
};

class TreatmentScreen : public Screen {
public:
    /// Opens the board of a finished stage, over whatever else is open.
    void CallReward() { openRewardBoard(false); }

    // The skip and home buttons, which make way while a tool is in the hand.
    virtual void HideUI();
    virtual void ShowUI();

protected:
    enum class Pressed { Button, BackKey };

    /// The hint layer, the burst layers and the bar.
    void createFrame(const TreatmentLayout& layout);
    /// The notice icon and the skip button, and the three popups, closed.
    void createPopups();

    // What each level decides.

    /// What the board is to show now.
    virtual Reward reward(bool isSkipped) = 0;
    /// The level pays, and moves on. It hears of each opening of the board once at most: here, or in
    /// onRewardClosed().
    virtual void onRewardAccepted(int coins, Pressed pressed) = 0;
    /// A skipped board was closed rather than accepted. By default nothing is paid and the stage goes on.
    virtual void onRewardClosed(int coins, Pressed pressed);
    /// By default the key closes the board.
    virtual void onBackAtSkippedBoard() { closeReward(Pressed::BackKey); }
    /// A touch that no popup and no button of the frame wanted.
    virtual void onPlayTouch(Vec2 finger) = 0;
    /// The sound of the frame's buttons.
    virtual void Tap_Sound() { audio().playEffect("Tap Button.mp3"); }
    /// How the frame locks input: by default with Touch_Method().
    virtual void lockInput(float seconds) { Touch_Method(seconds); }

    void openRewardBoard(bool isSkipped);
    // Both do nothing unless the board is ready to be left.
    void acceptReward(Pressed pressed);
    void closeReward(Pressed pressed);

    /// Ticks a card of the notice board, counted from 0, and draws the eye to its icon.
    void tickNotice(int card, float burstDelay);
    /// One of the frame's popups, or one of the bar's, is open or moving.
    bool isPopupInTheWay() const;

    /// What the level wants next, brought back when the child has been still (see Reminder). It waits while a
    /// popup is in the way, so that nothing pulses or speaks under the veil.
    void remindOfStep(Want want);
    /// The step is done: nothing to bring back until the next one says what it wants.
    void stepDone() { forget(*this); }

    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override;
    void onDiscard() override;

    Common_coin_diamond_class& bar() const { return *bar_; }
    HintAnimation& hints() const { return *hints_; }
    ParticleSetup& bursts() const { return *bursts_; }
    NoticeBoard& noticeBoard() const { return *noticeBoard_; }
    RewardBoard& rewardBoard() const { return *rewardBoard_; }
    Sprite& noticeIcon() const { return *noticeIcon_; }
    Sprite& skipButton() const { return *skipButton_; }

private:
    void CreateRewardScreen();
    void CreateSkipPopup();
    Ref<Sprite> createFrameButton(const std::string& file, Vec2 position, int z);

    void touchPopups(Vec2 windowPoint);
    bool touchFrameButtons(Vec2 finger);
    bool press(Sprite* button, Vec2 finger);
    void finishClosing();
    void closeOtherPopups();
    std::optional<int> leaveRewardBoard(Pressed pressed);

    TreatmentLayout layout_;
    Ref<HintAnimation> hints_;
    Ref<ParticleSetup> bursts_;
    /// A layer plays one burst at a time, and the icon's comes together with the tool's.
    Ref<ParticleSetup> noticeBursts_;
    Ref<Common_coin_diamond_class> bar_;
    Ref<Sprite> skipButton_;
    Ref<Sprite> noticeIcon_;
    Ref<Layer> popups_;
    /// Between a popup that closes at once and the reward board that follows it.
    Ref<StandInVeil> handOverVeil_;
    Ref<NoticeBoard> noticeBoard_;
    Ref<RewardBoard> rewardBoard_;
    Ref<Question> skipQuestion_;
};

}  // namespace mira
