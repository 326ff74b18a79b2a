/*
 * Builds the makeup level's scene and holds its small interface helpers. init() sets up the frame
 * first, then the face, the table, the strip and the buttons, and opens the level for play once
 * these exist. The touch, cue and reward code works on the same members, so they must be in place
 * before the first cue is asked for.
 */
#include "levels/makeover/makeup/makeup_view.h"

#include "levels/makeover/makeup/ResetPopup.h"

namespace mira {
namespace {

constexpr int kFaceZ = 1;
constexpr int kPanelsZ = 4;
constexpr int kButtonsZ = 5;
constexpr int kResetPopupZ = 100;

constexpr TreatmentLayout kLayout{.burstZ = 100,
                                  .barZ = 11,
                                  .barY = 2.5f * I5_Height,
                                  .skipAt = {50, 867 + 2.3f * I5_Height},
                                  .skipZ = kButtonsZ,
                                  .noticeAt = std::nullopt,
                                  .popupZ = 103,
                                  .openStep = 0,
                                  .backStep = Board::kStepSeconds,
                                  .closeLock = 0,
                                  .hasPressEffects = true,
                                  .hasPlainCheer = true};

}  // namespace

void makeup_view::init() {
    sendScreenName("makeup_view");
    demoClass::JOVPromotion_HideMoreButton();
    which_levelFor_draw = PaintMode::Features;
    createFrame(kLayout);
    setScaleY(0.85f);

    createBackground(this, "Pannel_0.png")->setScaleY(1.3f);
    Create_Character();
    table_ = addChild(make<DressingTable>(*this, kProductsZ), kPanelsZ);
    strip_ = addChild(make<ShadeStrip>(), kPanelsZ);
    // While the strip is hidden, wantNext() asks for a product's button before it asks for a
    // shade.
    strip_->Hide_subpannal();
    // Waits out of use until offerDoneButton() moves it into place, once all products are on her
    // face.
    Done_Button = createSprite(this, "Setting_done.png", kParked, kButtonsZ);
    Done_Button->setScaleY(BtnScaleY);
    voice_ = addChild(make<MakeupVoice>());
    createHueSlider();
    addChild(Creat_reset_popup(), kResetPopupZ);
    createPopups();
    openForPlay();
    // Delayed to run after init() has returned, not in the middle of the set-up.
    scheduleOnce(&makeup_view::offerNext, 0);
}

void makeup_view::Create_Character() { face_ = addChild(make<MakeupFace>(), kFaceZ); }

// The slider stays parked: Mira keeps her own hair colour in every level.
void makeup_view::createHueSlider() {
    const Ref<Slider> slider = addChild(
        make<Slider>("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png"), kButtonsZ);
    slider->setAnchor({0.5f, 1});
    slider->setRange(0, 6.8f);
    slider->setValue(0.2f);
    // Narrower than the range, so the knob stops short of both ends.
    slider->setAllowedRange(0.2f, 6.5f);
    slider->setPosition(kParked);
    slider->setRotation(90);
    // Connected last, so that setting the first value doesn't call valueChanged().
    slider->setOnValueChanged([this](Slider& changed) { valueChanged(changed); });
}

void makeup_view::valueChanged(Slider& slider) {
    logDebug("%f", slider.value());
    // After a lipstick has been put back no product is selected; the empty optional equals none,
    // and the hue is ignored.
    if (Selected_Category == Product::Liner) face_->setHairHue(slider.value());
}

void makeup_view::UI_hide() {
    HideUI();
    // Hiding is separate from being on offer: Done_Enabled decides whether a tap counts.
    Done_Button->setVisible(false);
}

void makeup_view::UI_SHOW() {
    ShowUI();
    Done_Button->setVisible(true);
}

}  // namespace mira
