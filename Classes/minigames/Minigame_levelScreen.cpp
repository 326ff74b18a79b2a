/*
 * Shows the tiles and the diamond balance, and opens the game whose box is touched. A touch passes
 * from onTouchBegan() to choose(), which starts a burst and a two-second delay, and then to
 * navigate(), which hands over to openGame(). The same class serves as a scene and as an overlay:
 * createOverlay() adjusts a finished hub, and isOverlay_ later decides how it closes. The tables
 * at the top hold the layout, so art and touch boxes must be kept in line by hand.
 */
#include "minigames/Minigame_levelScreen.h"

#include "menus/Labels.h"
#include "menus/LevelScreen.h"
#include "menus/Travel.h"
#include "shell/Reminder.h"

namespace mira {
namespace {

constexpr int kCounterZ = 10;
constexpr int kDiamondBurstZ = 50;
constexpr int kTapBurstZ = 101;

struct Tile {
    Game game;
    Rect box;
    Vec2 burst;
    /// Where the diamonds won in this game fly from.
    Vec2 prize;
};

constexpr Tile kTiles[] = {
    {.game = kCardGame, .box = {34, 538, 350, 270}, .burst = {184, 699}, .prize = {200, 620}},
    {.game = kPlaneGame, .box = {450, 538, 350, 270}, .burst = {593, 682}, .prize = {591, 620}},
    {.game = kFrogGame, .box = {34, 169, 350, 270}, .burst = {174, 338}, .prize = {200, 300}},
    {.game = kFruitGame, .box = {450, 169, 350, 270}, .burst = {598, 363}, .prize = {591, 300}},
};

constexpr const char* kBackground = "Mini_Game_Level_Screen_bg.png";
constexpr const char* kClose = "ViewClose.png";
constexpr const char* kDiamond = "Common_coin_images_01.png";
constexpr const char* kCloud = "Mini_Game_ph14_cloud_day.png";
constexpr const char* kFrog = "Mini_Game_frog_Color-Lookup-1.png";
constexpr const char* kFrogBlinking = "Mini_Game_frog_Color-Lookup-1eb.png";

// Both moves are relative and cancel out, so the picture doesn't drift however often this repeats.
ActionRef hover() { return sequence(moveBy(1, {0, 15}), moveBy(1, {0, -15})); }
// A negative width mirrors the picture, which looks like a card turning over. The 0.7 repeats the
// scale in kTileArt; the two must agree or the card changes size on its first turn.
ActionRef flipOver() { return sequence(scaleTo(0.5f, -0.7f, 0.7f), scaleTo(0.5f, 0.7f, 0.7f), wait(2)); }
ActionRef twirl() { return sequence(rotateBy(0.5f, 360), wait(2)); }
ActionRef blinkEyes() {
    return sequence(ImageChangeAction::create(kFrogBlinking), wait(0.3f), ImageChangeAction::create(kFrog),
                    wait(1));
}

struct TileArt {
    const char* picture;
    Vec2 at;
    float scale;
    // A maker and not a finished action, so that the table can be constexpr and each sprite gets
    // an action of its own. Null leaves the picture still.
    ActionRef (*loop)() = nullptr;
};

constexpr TileArt kTileArt[] = {
    {"Mini_Game_flying_bg.png", {592, 654}, 0.7f},
    {"Mini_Game_flying_Plane1.png", {609, 746}, 0.4f, hover},
    {"Mini_Game_frog_bg.png", {179, 311}, 0.7f},
    {kFrog, {206, 341}, 0.9f, blinkEyes},
    {"Mini_Game_memory_bg.png", {179, 654}, 0.7f},
    {"Mini_Game_memory_tree_1.png", {77, 765}, 0.5f},
    {"Mini_Game_memory_tree_2.png", {91, 688}, 0.6f},
    {"Mini_Game_memory_image_1.png", {202, 672}, 0.7f},
    {"Mini_Game_memory_image_2.png", {168, 749}, 0.7f, flipOver},
    {"Mini_Game_memory_image_2.png", {231, 749}, 0.7f, flipOver},
    {"Mini_Game_memory_bg.png", {592, 311}, 0.7f},
    {"Mini_Game_ninja_fruit_sofa.png", {524, 370}, 0.25f},
    {"Mini_Game_ninja_fruit_table.png", {612, 328}, 0.6f},
    {"Mini_Game_ninja_fruit_Strawberry-full.png", {613, 357}, 0.6f},
    {"Mini_Game_ninja_fruit_Layer-13.png", {631, 422}, 0.35f, twirl},
};

struct Cloud {
    Vec2 start;
    float leastSeconds;
};

constexpr float kCloudEntry = -250;
constexpr float kCloudExit = 1024;
constexpr Cloud kClouds[] = {
    {{kCloudEntry, 900}, 30}, {{512, 900}, 20}, {{kCloudEntry, 250}, 30}, {{512, 250}, 20}};

}  // namespace

// The changes come after create() because init() makes the nodes they touch. For the same reason
// init() can't tell an overlay from a scene: isOverlay_ is still false while it runs.
Ref<Minigame_levelScreen> Minigame_levelScreen::createOverlay() {
    const Ref<Minigame_levelScreen> hub = create();
    hub->isOverlay_ = true;
    // The close button lies over the bar's home button, which must not get the same tap.
    hub->setSwallowsTouches(true);
    hub->background_->setScaleY(1.3f);
    hub->closeButton_->setY(1019);
    hub->diamondIcon_->setY(1020);
    hub->diamondLabel_->setY(1022);
    return hub;
}

// kFrogBlinking is named here because only the blink shows it, and kTileArt doesn't list it. The
// list may repeat a picture: "Mini_Game_memory_bg.png" comes twice.
std::vector<std::string> Minigame_levelScreen::pictures() {
    std::vector<std::string> pictures = {kBackground, kClose, kDiamond, kCloud, kFrogBlinking};
    for (const TileArt& art : kTileArt) pictures.emplace_back(art.picture);
    return pictures;
}

void Minigame_levelScreen::init() {
    // Each new hub, overlay or not, sets the card game back to its first board.
    forgetCardProgress();
    Which_mini_game = kNoGame;
    isinlevel = false;
    announce("Minigame_levelScreen");

    parti_mini_level = addChild(ParticleSetup::create(), kTapBurstZ);
    background_ = createBackground(this, kBackground);
    addClouds();
    closeButton_ = createSprite(this, kClose, {89, 949});
    closeButton_->setScaleY(BtnScaleY);
    diamondIcon_ = createSprite(this, kDiamond, {373, 964}, kCounterZ);
    diamondLabel_ = addLabel(*this, std::to_string(wallet::diamonds()), 30, {392, 968}, kWhite, kCounterZ);
    addTileArt();
    // Needs diamondIcon_, whose height sets where the burst ends: 964 - 30 = 934.
    celebrateNewDiamonds();

    openForPlay();
    scheduleUpdate();
}

void Minigame_levelScreen::onEnter() {
    Creatable::onEnter();
    remind(*this, {});
}

void Minigame_levelScreen::addClouds() {
    for (const auto& [start, leastSeconds] : kClouds) {
        // Drawn once for each cloud and kept for all its rounds: a least time of 30 gives 30 to 40
        // seconds. A cloud that starts at 512 has a shorter first trip, then enters from -250 like
        // the others.
        const float seconds = chance().between(leastSeconds, leastSeconds + 10);
        createSprite(this, kCloud, start)
            ->runAction(repeatForever(
                sequence(moveTo(seconds, {kCloudExit, start.y}), place({kCloudEntry, start.y}))));
    }
}

void Minigame_levelScreen::addTileArt() {
    for (const TileArt& art : kTileArt) {
        const Ref<Sprite> sprite = createSprite(this, art.picture, art.at);
        sprite->setScale(art.scale);
        if (art.loop) sprite->runAction(repeatForever(art.loop()));
    }
}

/// Only a balance higher than any that a hub has seen sets the diamonds flying.
void Minigame_levelScreen::celebrateNewDiamonds() {
    // CompareDim1 is a high-water mark. If it stands at 50, spending down to 30 and winning up to
    // 45 shows nothing, while reaching 60 starts the burst and moves the mark to 60.
    CompareDim = wallet::diamonds();
    if (CompareDim <= CompareDim1) return;
    CompareDim1 = CompareDim;

    // The mark has already risen here, so a gain with no matching game is counted without a burst
    // and won't be celebrated later.
    const auto* tile = std::ranges::find(kTiles, minigamenumber, &Tile::game);
    if (tile == std::end(kTiles)) return;
    AddParticle(this, "dimparticle.plist", tile->prize, false, false, kDiamondBurstZ)
        ->runAction(sequence(moveTo(1, {kWindowCentre.x, diamondIcon_->y() - 30}), wait(0.9f), removeSelf()));
}

// Read afresh in each update, so the label follows the wallet without being told of a change.
void Minigame_levelScreen::update() { diamondLabel_->setText(std::to_string(wallet::diamonds())); }

bool Minigame_levelScreen::onTouchBegan(Vec2 finger) {
    // Input is back a moment before the chosen game opens. A second choice would switch it off for good.
    if (chosen_ != kNoGame || childByTag(kOverlayTag)) return true;
    if (closeButton_->boundingBox().contains(finger)) {
        close();
        return true;
    }
    // The loop doesn't stop at a hit. The boxes leave gaps, 34 to 384 and 450 to 800 across, so
    // one touch chooses one game at most; keep them apart.
    for (const Tile& tile : kTiles) {
        if (tile.box.contains(finger)) choose(tile.game, tile.burst);
    }
    return true;
}

void Minigame_levelScreen::choose(Game game, Vec2 burst) {
    TapSound();
    parti_mini_level->ResetParticle(false, burst, 0.1f);
    chosen_ = game;
    // Input returns after 1.8 seconds and the game opens after 2. In the 0.2 seconds between,
    // chosen_ turns further taps away.
    Touch_Method(1.8f);
    scheduleOnce(&Minigame_levelScreen::navigate, 2);
}

void Minigame_levelScreen::navigate() {
    // A level under the hub may have locked the input, and could not unlock it from beneath the game.
    Touch_Enable();
    // Clearing chosen_ matters when the game is pushed: the hub stays underneath and must take
    // taps again once the game is popped.
    openGame(std::exchange(chosen_, kNoGame));
}

void Minigame_levelScreen::close() {
    TapSound();
    if (!isOverlay_) return director().replaceAllScenes(fadeThroughBlack(0.2f, LevelScreen::createScene()));
    if (isLevelScreen) demoClass::JOVPromotion_ShowMoreButton();
    // Kept as the last step, since the hub may not outlive its removal from the parent.
    removeFromParent();
}

void Minigame_levelScreen::onBackKey() {
    // The level's own back key closes an overlay.
    if (isOverlay_ || isinlevel) return;
    audio().stopAllEffects();
    travelTo(LevelScreen::createScene());
}

}  // namespace mira
