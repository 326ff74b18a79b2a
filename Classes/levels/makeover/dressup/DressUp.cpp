#include "levels/makeover/dressup/DressUp.h"

#include "levels/makeover/dressup/NameCard.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"

namespace mira {
namespace {

constexpr int kCharactersZ = 2;
constexpr int kCameraZ = 10;
constexpr int kBarZ = 12;
constexpr int kBurstZ = 50;
constexpr int kNameCardZ = 100;

constexpr int kBoyTrack = 1;
/// How far Mira steps aside for the photo, so that the two friends share the middle of it.
constexpr float kRoomForFriend = 116;

/// What is said and done for a category.
struct Routine {
    /// The narrator's line when its tab opens.
    const char* invitation;
    Vec2 burstAt;
    /// How Mira shows off a new item. Her line has the same name.
    const char* animation;
    float lineSeconds;
    float laughSeconds = 1.75f;
};

constexpr ByCategory<Routine> kRoutines{{
    {"Choose the beautiful dress.mp3", {384, 512}, "Dress_Wear", 3.08f},
    {"Choose the top.mp3", {403.97f, 690}, "Top_Dress_Wear", 2.74f},
    {"Select a nice bottom.mp3", {384, 512}, "Trouser_wear", 3.91f},
    {"It's time to select the shoes.mp3", {380.01f, 265.41f}, "Shoes_Wear", 2.42f},
    {"CHOOSE A NICE HAIR STYLE.mp3", {391.99f, 831.43f}, "Hair_Apply", 3.08f, 2},
}};

constexpr std::array kPraise{"BEAUTIFUL.mp3", "NICE 1.mp3", "I LOVE THIS .mp3",
                             "WONDERFUL.mp3", "WOW.mp3",    "PERFECT.mp3"};
constexpr float kPraiseSeconds = 2;
constexpr const char* kOpeningLine = "It's time to dress up.mp3";
/// A tab that has been introduced repeats its line one time in this many.
constexpr int kReminderOdds = 3;

}  // namespace

// Setting up.

void DressUp::init() {
    // The wardrobe's panels, and the photo's backdrop.
    decodeAhead(this, {"DV_panel.png", "DV_Blankpanel.png", "DV_Photobg.png"});
    demoClass::JOVPromotion_ShowHomeScreenPopup(false);
    demoClass::JOVPromotion_HideMoreButton();
    Particle_Layer = addChild(ParticleSetup::create(), kBurstZ);
    Coin_Bar = Common_coin_diamond_class::addTo(this, kBarZ, 2.2f * I5_Height);
    Bg_Sprite = createBackground(this, "DV_BG.png");
    setScaleY(0.8f);
    Bg_Sprite->setScaleY(1.25f);
    createCharacters();
    wardrobe_ = addChild(make<Wardrobe>());
    createCamera();
    fuss_ = addChild(make<Node>());
    chatter_ = addChild(make<Node>());

    scheduleOnce(&DressUp::Start_Vocal, 1);
    scheduleOnce(&DressUp::EnabledKeyBack, 3);
    EnableTouch();
    scheduleOnce(&DressUp::offerNext, 0);
}

void DressUp::Start_Vocal() { voice_.say(kOpeningLine); }

void DressUp::createCharacters() {
    Boy_Skeleton = createSkeletonAnimation(this, "skeleton.json", "skeleton.atlas", 0.8f,
                                           {269.19f, 233 - 2 * I5_Height}, kCharactersZ);
    Boy_Skeleton->setVisible(false);
    Boy_Skeleton->setAnimation(kBoyTrack, "Idle_EB", true);

    Girl_Skeleton =
        createSkeletonAnimation(this, "Dressup_View_Final_for_ani.json", "Dressup_View_Final_for_ani.atlas",
                                1, {387.99f, 216 - 2 * I5_Height}, kCharactersZ);
    PrintAllAnimation(Girl_Skeleton);
    outfit_.dress(Girl_Skeleton);
    Girl_Skeleton->setAnimation(kGirlTrack, "Idle", true);
    Shadow_Sprite = createSprite(this, "DV_shadw.png", {385, 241.44f - 2 * I5_Height});
    ChangeAnimation();
    StartAnimation();
}

void DressUp::ChangeAnimation() {
    // The quiet ones are listed twice, to come up more often.
    Anim_List = {"Idle_EB", "Idle", "Lookaround", "Happy", "Idle_EB", "Idle", "Happy_EB"};
}

void DressUp::StartAnimation() {
    const Ref<IdleAnimator> idle =
        addChild(make<IdleAnimator>(Girl_Skeleton, Anim_List, std::vector<std::string>{"Idle_EB"}));
    idle->mute();  // showOff() times her laugh itself.
    idle->start();
}

void DressUp::createCamera() {
    Camera_Btn = createSprite(this, "Common_camera.png", {704, 970 + 2 * I5_Height}, kCameraZ);
    Camera_Btn->setScaleY(BtnScaleY);
    Photo_Object = createSprite(this, "Photo_Object-1.png", kWindowCentre, kCameraZ);
    Photo_Object->setScale(8);  // A plain glare needs few pixels, and the level opens the sooner.
    Photo_Object->setOpacity(0);

    const Ref<NameCard> Photo_Layer = addChild(make<NameCard>(*timeinfo), kNameCardZ);
    Photo_Layer->setScale(0);
    Photo_Layer->setY(I5_Height);
}

void DressUp::setUIVisible(bool visible) {
    wardrobe_->setVisible(visible);
    Camera_Btn->setVisible(visible);
}

// Input.

bool DressUp::onTouchBegan(Vec2 finger) {
    // The returning cue has done its work: it may come back when the child is still again.
    beckoning_.calm();
    if (hasTakenPhoto_ || Coin_Bar->holdsInput() || wardrobe_->isSliding()) return true;

    if (Camera_Btn->boundingBox().contains(finger)) {
        takePhoto();
    } else if (const std::optional<Category> tab = wardrobe_->closedTabAt(finger)) {
        openTab(*tab);
    } else if (wardrobe_->isOnLitArrow(finger)) {
        turnPage();
    } else if (const std::optional<Item> item = wardrobe_->itemAt(finger)) {
        putOn(*item);
    }
    // A page turned locks input before the finger is lifted.
    offerNext();
    return true;
}

void DressUp::onTouchEnded(Vec2 finger) {
    logDebug("[%d] Vec2(POSX*%.2f,POSY*%.2f)", Touch_Log_Count++, finger.x, finger.y);
    offerNext();
}

void DressUp::onBackKey() {
    // After the photo the bar is parked, and its question would open out of sight.
    if (!hasTakenPhoto_) Coin_Bar->pressBack();
}

void DressUp::KeyBackOFF(float seconds) {
    Is_KeyBackOff = true;
    unschedule(&DressUp::ManageKeyBack);
    scheduleOnce(&DressUp::ManageKeyBack, seconds);
}

// Dressing.

void DressUp::openTab(Category category) {
    Tap_Sound();
    wardrobe_->openTab(category);
    const bool isNew = !std::exchange(isTabIntroduced_[category], true);
    if (isNew || (chance().below(kReminderOdds) == 1 && !chatter_->hasActions()))
        voice_.say(kRoutines[category].invitation);
}

void DressUp::turnPage() {
    Tap_Sound();
    Touch_Method(0.5f);
    wardrobe_->turnPage();
}

void DressUp::putOn(Item item) {
    if (outfit_.includes(item)) return;
    Tap_Sound();
    outfit_.putOn(item);
    outfit_.dress(Girl_Skeleton);
    wardrobe_->EffectAction(outfit_);
    Particle_Layer->ResetParticle(false, kRoutines[item.category].burstAt, 0.1f);
    if (canShowOff(item.category)) showOff(item.category);
    Appreciation();
}

bool DressUp::canShowOff(Category category) const {
    // A dress waits for her last laugh to end, and earns praise instead.
    return !fuss_->hasActions() && !(category == Category::Dress && chatter_->hasActions());
}

void DressUp::showOff(Category category) {
    const Routine& routine = kRoutines[category];
    fuss_->runAction(wait(GetAnimationDuration(Girl_Skeleton, routine.animation)));
    Girl_Skeleton->setAnimation(kGirlTrack, routine.animation, false);
    Girl_Skeleton->addAnimation(kGirlTrack, "Laugh", false);
    chatter_->stopAllActions();
    chatter_->runAction(
        sequence(SoundAction::create(std::string(routine.animation) + ".mp3", routine.lineSeconds),
                 SoundAction::create("Laugh.mp3", routine.laughSeconds)));
}

void DressUp::Appreciation() {
    voice_.stop();
    if (fuss_->hasActions()) return;
    voice_.say(kPraise[chance().below(kPraise.size())]);
    fuss_->runAction(wait(kPraiseSeconds));
}

// What comes next.

void DressUp::offerNext() {
    beckoning_.calm();
    if (hasTakenPhoto_) return forget(*this);
    Want want = wantNext();
    // Nothing pulses or speaks under the bar's question or its mini-games.
    want.waits = [this] { return Coin_Bar->holdsInput() || Coin_Bar->isBusy(); };
    remind(*this, std::move(want));
}

Want DressUp::wantNext() {
    const Category open = wardrobe_->category();
    if (!outfit_.hasChosen(open)) {
        return {.cue = [this] { beckoning_.beckon(wardrobe_->itemsToTry(outfit_)); },
                .line = kRoutines[open].invitation};
    }
    for (const Category category : kCategories) {
        if (outfit_.isDecided(category)) continue;
        return {.cue = [this, category] { beckoning_.beckon(wardrobe_->tab(category)); },
                .line = kRoutines[category].invitation};
    }
    // Its line asks for the camera when she is ready.
    return {.cue = [this] { beckoning_.beckon(*Camera_Btn); }, .line = kOpeningLine};
}

// The photo, and leaving.

void DressUp::takePhoto() {
    hasTakenPhoto_ = true;
    forget(*this);
    Touch_Method(2);
    TapEffect(Camera_Btn);
    TapButtonSound();
    poseTogether();
    Coin_Bar->setPosition(kParked);
    hideUI();
    Particle_Layer->setVisible(false);  // The last item's burst would speckle their faces.
    AlbumView::CapturePhoto();

    // Behind the flash, the dressing room gives way to the party.
    Photo_Object->runAction(
        sequence(fadeIn(0.05f), spawn(SoundAction::create("Camera Click.mp3", 0.56f), fadeOut(0.05f))));
    Bg_Sprite->runAction(ImageChangeAction::create("DV_Photobg.png"));
    scheduleOnce(&DressUp::BoyAnimation, 4);
}

/// The photo takes them as they stand. She steps aside, since the room is only wide enough for one.
void DressUp::poseTogether() {
    Boy_Skeleton->setVisible(true);
    Girl_Skeleton->setPosition(Girl_Skeleton->position() + Vec2{kRoomForFriend, 0});
    Shadow_Sprite->setPosition(Shadow_Sprite->position() + Vec2{kRoomForFriend, 0});
}

void DressUp::BoyAnimation() {
    Boy_Skeleton->setAnimation(kBoyTrack, "Laugh", false);
    Boy_Skeleton->addAnimation(kBoyTrack, "Random", false);
    chatter_->runAction(SoundAction::create("Boy_Laugh.mp3", 1.41f));
    Touch_Method(4);
    scheduleOnce(&DressUp::GotoLevel, 0);
}

void DressUp::GotoLevel() { travelTo(LevelScreen::createScene()); }

void DressUp::UINevigate(int type) {
    constexpr std::array kDestinations{"Level Screen", "Next View", "Previous View"};
    audio().stopAllEffects();
    Touch_Method(0);
    if (type < 1 || type > int(kDestinations.size())) return;
    logDebug("GO TO %s", kDestinations[type - 1]);
    director().replaceScene(fadeThroughBlack(0.5f, createScene()));
}

}  // namespace mira
