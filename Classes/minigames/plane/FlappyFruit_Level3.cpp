#include "minigames/plane/FlappyFruit_Level3.h"

#include <algorithm>

namespace mira {
namespace {

constexpr RoundRules kRules{
    .name = "FlappyFruit_Level3",
    .game = kPlaneGame,
    .helpCard = "Help_lvl3.png",
    .helpLine = "Superhero is on a new mission to save the city.mp3",
    .countDownSeconds = 3.6f,
    .scoreboard = {.y = 952},
    .pauseButton = {684, 962},
    .pausePopupX = 0,
};

// In units a step.
constexpr float kSpeed = 7;
constexpr float kSkyDrift = 5;

constexpr Vec2 kPlaneStart = kWindowCentre - Vec2{200, 0};
constexpr Vec2 kMoonFromMarker{300, 300};
constexpr int kPlaneZ = 5;
constexpr float kLift = 130;
/// From here up, taps lift no further.
constexpr float kCeiling = 1000;
/// Only the front of the plane can hit a wall.
constexpr Vec2 kHitBoxOffset{35, 0};
constexpr float kHitBoxShare = 0.7f;

constexpr int kSkyTiles = 100;
constexpr int kGrassTiles = 50;
constexpr int kWalls = 200;
constexpr float kLeastWallSpacing = 450;

/// Lays tiles side by side, from the middle of the window to the right.
void layTiles(SpriteBatch& batch, int count, float y, float overlap) {
    float x = kWindowCentre.x;
    for (int i = 0; i < count; ++i) {
        const Ref<Sprite> tile = batch.addSprite();
        tile->setPosition({x, y});
        x += tile->contentSize().width - overlap;
    }
}

}  // namespace

void FlappyFruit_Level3::init() {
    minigamenumber = kPlaneGame;
    course_ = addChild(make<Node>());
    marker_ = createSprite(course_, "Icon.png", kWindowCentre);
    marker_->setVisible(false);
    setupScroller();
    Create_Wall();
    plane_ = createSprite(this, "Flappy_Bird_1.png", kPlaneStart, kPlaneZ);

    setUpRound(kRules);
    pauseButton().setScaleY(BtnScaleY);
    showHelpCard()->setScaleY(kSqueeze);
    scheduleOnce(&FlappyFruit_Level3::StartVocal, 0.9f);
    scheduleOnce(&FlappyFruit_Level3::EnabledKeyBack, 1);
}

void FlappyFruit_Level3::setupScroller() {
    sky_ = course_->addChild(make<SpriteBatch>("Level3_Background.png"));
    layTiles(*sky_, kSkyTiles, kWindowCentre.y, 0);
    // The sky drifts from the first step on, while the course only picks up speed: for half a second it
    // moves to the right. So the first tile lies left of the window, and its edge never shows.
    sky_->setX(-sky_->children().front()->contentSize().width);
    // Mirrored neighbours match at their edges. The second tile is the one in the window at first.
    for (size_t i = 0; i < sky_->children().size(); i += 2) sky_->children()[i]->setScaleX(-1);
    layTiles(*course_->addChild(make<SpriteBatch>("Front_Grass.png")), kGrassTiles, 63, 2);

    moon_ = createSprite(course_, "Flappy_Moon.png", kWindowCentre);
    moon_->setScale(0.75f);
    hangMoon();
    AddParticle(this, "all_puzzles_fullscreen.plist", kWindowCentre, false, false, 0);
}

void FlappyFruit_Level3::Create_Wall() {
    walls_ = course_->addChild(make<SpriteBatch>("Flappy_Block_1.png"));
    float x = kWindow.width;
    for (int i = 0; i < kWalls; ++i) {
        const bool hangs = i % 2 == 1;
        const Ref<Sprite> wall = walls_->addSprite();
        wall->setFlippedY(hangs);
        wall->setAnchor({0.5f, hangs ? 1.0f : 0.0f});
        wall->setPosition({x, hangs ? kWindow.height + float(chance().below(101)) : 1});
        x += kLeastWallSpacing + float(chance().below(51));
    }
}

void FlappyFruit_Level3::StartVocal() { audio().playEffect(kRules.helpLine); }

// Flying

void FlappyFruit_Level3::Start_View() {
    scheduleUpdate();
    engineSound_ = audio().playEffect("plane sound (2).mp3", true);
    flap();
}

bool FlappyFruit_Level3::onPlayTouch(Vec2 /*finger*/) {
    if (plane_->y() >= kCeiling) return true;
    audio().playEffect("Tap Button.mp3");
    flap();
    if (!sky_->hasActions()) {
        sky_->runAction(wait(0.95f));
        audio().playEffect("Bird (1).mp3");
    }
    return true;
}

void FlappyFruit_Level3::onTouchEnded(Vec2 finger) { logDebug("X==%f ,%f", finger.x, finger.y); }

void FlappyFruit_Level3::flap() {
    plane_->stopAllActions();
    plane_->runAction(sequence(moveBy(0.2f, {0, kLift}), moveTo(1.3f, {plane_->x(), 0})));
    plane_->runAction(sequence(rotateTo(0, 0), rotateTo(1.3f, 50)));
}

void FlappyFruit_Level3::update() {
    scroll();
    if (touchesWall()) return crash();
    scorePassedWall();
    if (plane_->y() <= 0) crash();
}

void FlappyFruit_Level3::scroll() {
    // The moves overlap and add up, which eases the plane up to its speed.
    marker_->runAction(moveBy(0.3f, {kSpeed, 0}));
    // Whole units keep the seams between the tiles closed.
    course_->setX(std::round(kWindowCentre.x - marker_->x()));
    sky_->setX(sky_->x() + kSkyDrift);
    hangMoon();
}

/// The moon keeps its place in the window, from the help card on, so that it doesn't pop in as play begins.
void FlappyFruit_Level3::hangMoon() { moon_->setPosition(marker_->position() + kMoonFromMarker); }

bool FlappyFruit_Level3::touchesWall() const {
    const Size plane = plane_->contentSize();
    const Rect hitBox = Rect::around(plane_->position() + kHitBoxOffset - course_->position(),
                                     {plane.width * kHitBoxShare, plane.height * kHitBoxShare});
    return std::ranges::any_of(walls_->children(),
                               [&](const Node* wall) { return wall->boundingBox().intersects(hitBox); });
}

/// The best score is stored point by point, so that it survives leaving through the pause popup.
void FlappyFruit_Level3::scorePassedWall() {
    const Node& nextWall = *walls_->children()[wallsPassed_];
    if (course_->x() + nextWall.x() - plane_->x() > kSpeed) return;
    ++wallsPassed_;
    addPoints(kPoints);
    audio().playEffect("Point.mp3");
    floatPoints(kPoints, marker_->position(), FloatingPoints::atOnce(), course_);
    storeBestScore();
}

void FlappyFruit_Level3::crash() {
    audio().playEffect("Level Failed.mp3");
    endRound();
}

void FlappyFruit_Level3::suspendPlay() {
    TimedRound::suspendPlay();
    unscheduleUpdate();
}

}  // namespace mira
