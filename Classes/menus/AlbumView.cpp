#include "menus/AlbumView.h"

#include "menus/Labels.h"
#include "menus/PhotoStore.h"
#include "menus/TallScreen.h"

namespace mira {
namespace {

constexpr int kFlyingCardTag = 10;
constexpr int kControlsZ = 5;

/// As it would look without a banner.
Image photograph(Scene& scene) {
    const Vec2 squeeze{scene.scaleX(), scene.scaleY()};
    scene.setScale(1);
    Image picture = RenderTexture(kWindow).capture(scene, kBlack);
    scene.setScale(squeeze.x, squeeze.y);
    return picture;
}

/// The card waits this long unseen before it pops up with the click, time enough for its picture to be
/// written.
constexpr float kUnseenSeconds = 0.2f;

/// `enter` runs when the card pops up, and says whether it may.
void flyAway(PhotoCard& card, std::function<bool(PhotoCard&)> enter) {
    card.setScale(0);
    card.runAction(sequence(wait(kUnseenSeconds), call([&card, enter = std::move(enter)] {
                                if (!enter(card)) return card.removeFromParent();
                                audio().playEffect("Camera Click.mp3");
                            }),
                            easeBounceInOut(scaleTo(0.2f, 1)), wait(0.5f),
                            spawn(rotateBy(0.5f, 360), moveTo(0.5f, {kWindow.width, 0}), scaleTo(0.5f, 0.2f)),
                            removeSelf()));
}

}  // namespace

void AlbumView::CapturePhoto() {
    Scene& scene = *director().runningScene();
    dispatcher().setEnabled(false);
    scene.runAction(after(1.4f, [] { dispatcher().setEnabled(true); }));

    // The picture is written on a worker, so that no frame waits for it, and the photo is entered only once
    // it is on disk: the album never lists a photo that isn't there. That is when its card pops up, or
    // before, should the game go to the background or quit. The worker hands the picture back for the card,
    // which shows it only once it pops up, so that the frame of the tap needn't copy it.
    struct Saved {
        Image picture;
        bool isSaved = false;
    };
    const int number = photos::next();
    const std::string name = photos::fileName(number);
    const std::string date = getDate();
    const auto saving = Prepared<Saved>::start(
        [picture = photograph(scene), path = files().writableFolder() + name]() mutable {
            const bool isSaved = picture.savePng(path);
            return Saved{std::move(picture), isSaved};
        });
    const auto entry = settings().expect([saving, number, date] {
        if (saving->get().isSaved) photos::enter(number, date);
    });
    flyAway(*scene.addChild(make<PhotoCard>(nullptr, date), 1000, kFlyingCardTag),
            [saving, entry, name](PhotoCard& card) {
                entry->complete();
                Saved& saved = saving->get();
                if (!saved.isSaved) return false;
                card.setPhoto(make<Texture>(std::move(saved.picture), name));
                return true;
            });
}

std::string AlbumView::getImageName() {
    const int number = photos::next();
    photos::enter(number, getDate());
    return photos::fileName(number);
}

std::string AlbumView::getDate() {
    const std::time_t now = std::time(nullptr);
    timeinfo = std::localtime(&now);
    return formatText("%d/%d/%d", timeinfo->tm_mday, timeinfo->tm_mon + 1, timeinfo->tm_year + 1900);
}

int AlbumView::getNumberOfPhotos() { return photos::count(); }

void AlbumView::init() {
    GoogleAnalytics::sendScreen("sunpetalstudio : AlbumView");
    demoClass::JOVPromotion_ShowHomeScreenPopup(false);
    demoClass::JOVPromotion_HideMoreButton();
    count_ = getNumberOfPhotos();

    createBackground(this, "Complete_PopupBg.png");
    createSprite(this, "Album_Frame.png", kWindowCentre, 2);
    createCard();
    close_ = createSprite(this, "Setting_menu.png", {60, kWindow.height - 60 + 1.5f * I5_Height}, kControlsZ);
    close_->setScaleY(BtnScaleY);
    next_ = createSprite(this, "Album_Next.png", {697, 544}, kControlsZ);
    previous_ = createSprite(this, "Album_Previous.png", {68, 544}, kControlsZ);
    const Ref<Sprite> plate = createSprite(this, "Album_Frame1.png", {388, 974 + I5_Height}, kControlsZ);
    counter_ = addLabel(*this, "", 50, plate->position(), kAlbumInk, kControlsZ);
    showCounter();
    if (count_ == 0) {
        for (Node* control : std::initializer_list<Node*>{next_, previous_, counter_}) control->setScale(0);
    }

    scheduleOnce(&AlbumView::EnableKeyBack, 1);
    setSwallowsTouches(true);
    EnableTouch();
    Touch_Enable();
}

/// One card stands for the whole pile. It starts with the first photo that can be read.
void AlbumView::createCard() {
    for (const int number : photos::recordedNumbers()) {
        const Ref<Texture> photo = photos::load(number);
        if (!photo) continue;
        card_ = addChild(make<PhotoCard>(photo, photos::dateOf(number)), 3, number);
        card_->setRotation(-5);
        card_->setScaleX(kMenuSqueeze);  // The map squeezes its height; this keeps Mira in proportion.
        return;
    }
}

bool AlbumView::onTouchBegan(Vec2 finger) {
    if (close_->hasActions()) return true;
    if (close_->boundingBox().contains(finger)) {
        Tap_Sound();
        close_->runAction(sequence(scaleTo(0.2f, 0.8f, 0.8f * BtnScaleY), scaleTo(0.1f, 1, BtnScaleY),
                                   call(this, &Node::removeFromParent)));
    } else if (next_->boundingBox().contains(finger)) {
        leafTo(current_ >= count_ ? 1 : current_ + 1, *next_);
    } else if (previous_->boundingBox().contains(finger)) {
        leafTo(current_ == 1 ? count_ : current_ - 1, *previous_);
    }
    return true;
}

void AlbumView::leafTo(int photo, Sprite& button) {
    if (count_ == 0) return;
    Tap_Sound();
    button.runAction(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1)));
    current_ = photo;
    changePhoto();
}

void AlbumView::changePhoto() {
    showCounter();
    if (!card_) return;
    if (const Ref<Texture> photo = photos::load(current_)) card_->setPhoto(photo);
    card_->setDate(photos::dateOf(current_));
}

void AlbumView::showCounter() {
    counter_->setText(formatText("%d / %d", current_, count_));
    counter_->wrapText(240);
}

}  // namespace mira
