// The last nose scene: four stitches, ointment, a bandage, and three plasters of the player's choice.
#pragma once

#include "levels/nose/NoseScene.h"
#include "levels/nose/UnlockPopup.h"
#include "levels/treatment/BandageChooser.h"
#include "menus/Question.h"

namespace mira {

class Noseview4 : public Creatable<Noseview4, NoseScene> {
public:
    Noseview4();

private:
    enum class Step { Needle, Tube, Bandage, Plasters };

    void Create_PlayArea() override;
    bool onTouchBegan(Vec2 finger) override;
    void onBackKey() override;
    void touchTrayTool(Vec2 finger) override;
    void useTool(const Rect& reach) override;
    void touchScene(Vec2 finger) override;
    void strokeScene(Vec2 finger) override;
    void releaseScene() override;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void Redirect() override;

    void stitch();
    void Stitch_Action();
    void layRoll();
    void touchPlasterBox();
    void touchUnlockPopup(Vec2 windowPoint);
    void closeUnlockPopup(float stepSeconds, float lockSeconds);
    void answerMoreDiamonds(Answer answer);
    /// The box is still locked: it pulses again, to be tapped once there are diamonds enough.
    void leaveLocked(float lockSeconds);
    void stickPlaster(const BandageChooser::Choice& choice);

    Ref<Sprite> wound_;
    std::vector<Ref<Sprite>> stitchMarks_;
    Ref<Ointment> ointment_;
    DownStroke bandage_;
    Ref<Sprite> lock_;
    Ref<UnlockPopup> unlockPopup_;
    /// Takes the unlock popup's place when the diamonds fall short.
    Ref<Question> moreDiamonds_;
    Ref<BandageChooser> chooser_;
    size_t stitches_ = 0;
    size_t plasters_ = 0;
};

}  // namespace mira
