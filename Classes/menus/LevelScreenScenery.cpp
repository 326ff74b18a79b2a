// What there is to see on the level map, and how it moves.
#include "menus/AlbumView.h"
#include "menus/Labels.h"
#include "menus/LevelScreen.h"

namespace mira {
namespace {

/// A place on the map. On a narrow display it lies further right by `shift` times I5_Width.
struct Place {
    Vec2 at;
    float shift = 0;

    // The shift may be negative: level 1's button lies at x = 324 - 2 * I5_Width, further left.
    Vec2 position() const { return {at.x + shift * float(I5_Width), at.y}; }
};

// Indexed by level - 1, as is kLevelButtons. An omitted row would still compile, so a new level
// needs one in both tables.
constexpr Place kBuildings[kLevelCount] = {
    {{547, 37}}, {{235, 323}}, {{625, 483}, 1}, {{624, 817}, 1}, {{94, 704}, 1}, {{304, 817}},
};
/// The building that is the way to the mini-games.
constexpr int kFairground = 3;

constexpr Place kLevelButtons[kLevelCount] = {
    {{324, -2}, -2}, {{199, 230}}, {{393, 340}}, {{326, 601.4f}}, {{518, 732}}, {{295, 693}},
};

constexpr Vec2 kTrees[] = {{131, -42}, {126, 417}, {431, 542}, {517, 815}};
// Anchored here, a tree sways about its foot while the crown does the moving, and its position is
// that of the foot.
constexpr Vec2 kFootOfTrunk{0.75f, 0};
constexpr Vec2 kFlowers[] = {{533, 209}, {402, 117}, {58, 237}, {218, 579}};
/// On the meadow between the fairground, the doctor's and the duck pond, clear of the offer beside a level.
constexpr Vec2 kAlbumPlace{660, 262};

void writeOnAlbum(Node& parent, const std::string& text, Vec2 position, float width) {
    const Ref<Label> label = addLabel(parent, text, 40, position, {51, 88, 93}, 1);
    label->setShadow({151, 188, 193}, {2, -2});
    label->wrapText(width);
}

// The first leg starts from wherever the sprite is, the later ones from `back`, where it turns
// without a pause. With 24 and 18 seconds, a round takes 24 + 2 + 18 = 44.
ActionRef drift(Vec2 there, float secondsThere, Vec2 back, float secondsBack) {
    return repeatForever(sequence(moveTo(secondsThere, there), wait(2), moveTo(secondsBack, back)));
}

}  // namespace

// Adds the plants first, then the buildings from level 6 down to level 1, and then the level
// buttons, since of children at the same depth the later one is drawn in front.
void LevelScreen::Create_PlayArea() {
    createPlants();
    for (int number = kLevelCount; number >= 1; --number) {
        const Ref<Sprite> building = createSprite(this, getFormatedString("LS_Level%d.png", number),
                                                  kBuildings[number - 1].position());
        if (number == kFairground) fairground_ = building;
    }
    createSprite(this, "Mni_gameI_mages.png", {660, 546});
    // ChagePopupValue() looks for the padlock on each button from level 2 up, so none of those may
    // go without one.
    for (int level = 1; level <= kLevelCount; ++level) {
        levelButtons_[level - 1] = createSprite(this, getFormatedString("level%d_current.png", level),
                                                kLevelButtons[level - 1].position());
        // Level 1 is never locked. The refresh shows the others' locks.
        if (level > 1) createSprite(levelButtons_[level - 1], "LS_Lock.png", {76, 20}, 1)->setTag(kLockTag);
    }

    home_ = createSprite(this, "Setting_home.png", {716, 975 + 1.6f * I5_Height});
    home_->setScaleY(0.9f);
    // Out of reach while the game speaks only English.
    languageButton_ = createSprite(this, "Setting_multi.png", {7160, 875 + 1.6f * I5_Height});
    languageButton_->setScaleY(0.9f);
    RandomBtnEffcet();
}

void LevelScreen::createPlants() {
    for (const Vec2 position : kTrees) {
        const Ref<Sprite> tree = createSprite(this, "Ls_Tree.png", position);
        tree->setAnchor(kFootOfTrunk);
        tree->runAction(repeatForever(sequence(rotateTo(1, -0.75f), rotateTo(1, 0.75f))));
        trees_.push_back(tree);
    }
    for (const Vec2 position : kFlowers) createSprite(this, "flower.png", position);
    smallTree_ = createSprite(this, "LS_Small_tree1.png", {766, 285});
    createSprite(this, "LS_Small_tree1.png", {60, 842});
}

// Without photos the button is parked rather than left out, so the tap handler can still test it.
// Its parts are placed by the cover's unscaled size, and the scale of 0.6 shrinks them along with
// it.
void LevelScreen::createAlbumButton() {
    const int photoCount = AlbumView::getNumberOfPhotos();
    albumButton_ = createSprite(this, "Album_1.png", photoCount > 0 ? kAlbumPlace : kParked, 50);
    albumButton_->setScale(0.6f);

    const Size cover = albumButton_->contentSize();
    createSprite(albumButton_, "Album_2.png", cover.centre() + Vec2{13, 25});
    createSprite(albumButton_, "Album_3.png", cover.centre());
    writeOnAlbum(*albumButton_, "Album", {cover.width / 2 + 12, cover.height / 6}, 130);
    const Ref<Sprite> badge =
        createSprite(albumButton_, "Album_4.png", {cover.width - 20, cover.height - 20});
    writeOnAlbum(*badge, std::to_string(photoCount), badge->contentSize().centre() - Vec2{0, 5}, 90);
}

// Takes the scale of the moment as the resting one, so it has to follow the squeeze in
// Create_PlayArea(): 1 by 0.9 shrinks to 0.9 by 0.8 and returns, once every 5 seconds.
void LevelScreen::RandomBtnEffcet() {
    const float x = home_->scaleX();
    const float y = home_->scaleY();
    home_->runAction(
        repeatForever(sequence(wait(4), scaleTo(0.5f, x - 0.1f, y - 0.1f), scaleTo(0.5f, x, y))));
}

// Depth 50 carries the clouds over the offer bubble at 20 but under the bar at 100.
void LevelScreen::Cloud_move() {
    createSprite(this, "cloud.png", kParked, 50)->runAction(drift({1000, 255}, 24, {-100, 255}, 18));
    createSprite(this, "cloud.png", kParked, 50)->runAction(drift({-200, 620}, 35, {1000, 620}, 28));
}

void LevelScreen::tapTrees(Vec2 finger) {
    for (Sprite* tree : trees_) {
        // Checked anew for each tree, so that where two overlap only the first shakes: it starts
        // the 3 second wait that holds back the next.
        if (smallTree_->hasActions() || !tree->boundingBox().contains(finger)) continue;
        smallTree_->runAction(wait(3));
        tree->runAction(sequence(rotateTo(0.1f, -1, 0), rotateTo(0.1f, 2, 0), rotateTo(0.1f, -1, 0)));
        AddParticle(this, "LeafTree.plist", tree->position() + Vec2{0, 150}, /*stop=*/false,
                    /*autoRemove=*/true, 0);
    }
}

}  // namespace mira
