// Level 5, the party makeup. The player steps through six products, picks a shade of each, and puts it in or
// paints it on. Once all six are on, the done button leads to the reward board.
#pragma once

#include "levels/makeover/makeup/DressingTable.h"
#include "levels/makeover/makeup/MakeupFace.h"
#include "levels/makeover/makeup/MakeupVoice.h"
#include "levels/makeover/makeup/ShadeStrip.h"
#include "levels/treatment/TreatmentScreen.h"
#include "shell/Beckoning.h"

namespace mira {

class makeup_view : public Creatable<makeup_view, TreatmentScreen> {
public:
    void init() override;
    /// The level has no opening line, so the first product's button asks to be tapped, unless the child has
    /// been quicker.
    void Start_Vocal() override;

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
    void chooseLipstick(const Item& lipstick);
    void Set_objectOn_charecter(int shade);
    void toggleShades();
    void carry(const Item& tool, Vec2 finger);
    void putDown(const Item& tool);
    void putBackLipstick();

    // makeup_viewCues.cpp: what the level asks for next.
    /// Says it again, from what has been done so far.
    void offerNext();
    Want wantNext();
    /// The product that is nearest to the one on the table and not yet on her face; none when all are.
    std::optional<Product> nextToPutOn();

    // makeup_viewReward.cpp: finishing and leaving.
    void pulseDoneButton();
    void offerDoneButton();
    void pressDoneButton();
    void DoneParticle();
    Reward reward(bool isSkipped) override;
    void onRewardAccepted(int coins, Pressed pressed) override;
    void onRewardClosed(int coins, Pressed pressed) override;
    void onBackAtSkippedBoard() override { acceptReward(Pressed::BackKey); }
    void payForBoard(int coins);
    void ChangeScean();

    Ref<MakeupFace> face_;
    Ref<DressingTable> table_;
    Ref<ShadeStrip> strip_;
    Ref<MakeupVoice> voice_;
    Ref<Sprite> Done_Button;

    /// The product whose button was tapped last; none once a lipstick has been put back.
    std::optional<Product> Selected_Category = Product::Lenses;
    /// The pencil, applicator or brush, which follows the finger while the shades are showing.
    const Item* dragTool_ = nullptr;
    /// The lipstick in the hand, which follows the finger until it is let go.
    const Item* lipstick_ = nullptr;
    /// The number of the lipstick whose colour the lips' layer holds; 0 for none yet.
    int lipstickInUse_ = 0;
    /// The shade chosen last of each product, whose thumbnail is marked again when the product comes back.
    PerProduct<int> chosenShade_;
    /// On her face, which is what the done button waits for.
    PerProduct<bool> isPutOn_;
    /// Chosen since the last skip was paid, which is what a skip pays for.
    PerProduct<bool> Tool_Used;
    /// A product is paid for once a visit, whichever board pays it.
    PerProduct<bool> isPaid_;
    /// The products that the open board counts.
    std::vector<Product> onBoard_;
    /// A skip has been paid since the done button came up, so that button doesn't pay in full.
    bool Skip_Reward = false;
    /// The done button is up and answers; its tap puts it out of use.
    bool Done_Enabled = false;
    /// A shade of the product has been picked, so that its tool is what the level asks for.
    PerProduct<bool> isShadeChosen_;
    Beckoning beckoning_;
    bool hasBeenTouched_ = false;
};

}  // namespace mira
