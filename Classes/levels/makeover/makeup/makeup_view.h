// Level 5, the party makeup. The player steps through six products, picks a shade of each, and puts it in or
// paints it on. Once all six are on, the done button leads to the reward board.
#pragma once

#include "levels/makeover/makeup/DressingTable.h"
#include "levels/makeover/makeup/MakeupFace.h"
#include "levels/makeover/makeup/MakeupVoice.h"
#include "levels/makeover/makeup/ShadeStrip.h"
#include "levels/treatment/TreatmentScreen.h"

namespace mira {

class makeup_view : public Creatable<makeup_view, TreatmentScreen> {
public:
    void init() override;

private:
    using Item = DressingTable::Item;

    static constexpr int kProductsZ = 8;
    static constexpr int kCarriedZ = 10;

    // makeup_view.cpp: the set-up.
    void Create_Character();
    void createHueSlider();
    void valueChanged(Slider& slider);
    void UI_hide();
    void UI_SHOW();
    void Tap_Sound() override { TapSound(); }

    // makeup_viewTouches.cpp: choosing and painting.
    bool onTouchBegan(Vec2 finger) override;
    void onPlayTouch(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void offerNextProduct();
    void press(const Item& item);
    void selectCategory(const Item& button);
    void Set_objectOn_charecter(int shade);
    void toggleShades(const Item& button);
    void pickUp(const Item& tool);
    void carryTool(Vec2 finger);
    void putToolBack();

    // makeup_viewReward.cpp: finishing and leaving.
    void offerDoneButton();
    void pressDoneButton();
    void DoneParticle();
    Reward reward(bool isSkipped) override;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void onRewardClosed(int coins, Pressed pressed) override;
    void onBackAtSkippedBoard() override { acceptReward(Pressed::BackKey); }
    void ChangeScean();

    Ref<MakeupFace> face_;
    Ref<DressingTable> table_;
    Ref<ShadeStrip> strip_;
    Ref<MakeupVoice> voice_;
    Ref<Sprite> Done_Button;

    /// The product whose shades the strip holds.
    Product Selected_Category = Product::Lenses;
    /// The button on which the present touch began.
    const Item* pressedButton_ = nullptr;
    /// The tool that follows the finger. Paint flows only while there is one.
    const Item* heldTool_ = nullptr;
    PerProduct<int> chosenShade_;
    /// On her face, which is what the done button waits for.
    PerProduct<bool> isPutOn_;
    /// Chosen since the last skip was paid, which is what a skip pays for.
    PerProduct<bool> Tool_Used;
    /// A skip has been paid since the done button came up, so that button doesn't pay in full again.
    bool Skip_Reward = false;
};

}  // namespace mira
