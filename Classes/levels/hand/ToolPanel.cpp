/*
 * Moves the trays and icons from a waiting place on the right to the table, and from there off to
 * the left. Slides carry a tag, so a new one replaces the old without ending a pulse, while
 * clearing away stops every action on the sprite.
 */
#include "levels/hand/ToolPanel.h"

#include "levels/treatment/ToolMoves.h"

namespace mira::hand {
namespace {

constexpr Vec2 kWaiting{2000, kTraySpot.y};
constexpr float kGoneX = -500;
constexpr int kTableZ = 30;
constexpr int kTrayZ = 31;
constexpr int kIconZ = 32;
constexpr int kSlideTag = 1;

void clearAway(Node* sprite, float seconds) {
    sprite->stopAllActions();
    // One that never came in must not cross the screen on its way out.
    const bool isWaiting = sprite->x() == kWaiting.x;
    // A duration of 0 makes a waiting sprite jump.
    sprite->runAction(moveTo(isWaiting ? 0 : seconds, {kGoneX, sprite->y() - 2 * I5_Height}));
}

}  // namespace

void slide(Node* sprite, float delay, Vec2 to, Line line) {
    std::vector<ActionRef> steps{wait(delay), moveTo(kSlideSeconds, to)};
    if (line.file) steps.push_back(line.spoken());
    // The line is the last step of its slide, so replacing a slide early also drops its line.
    sprite->stopActionByTag(kSlideTag);
    sprite->runAction(tagged(kSlideTag, sequence(std::move(steps))));
}

void slideAway(Node* sprite, float delay, float y, Line line) { slide(sprite, delay, {kGoneX, y}, line); }

void panel_action(Node* sprite) {
    // A second pulse would fight the first over the scale.
    if (sprite->actionByTag(kPulseTag)) return;
    sprite->runAction(tagged(kPulseTag, repeatForever(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)))));
}

// This ends slides and pending returns too, and leaves the scale wherever the pulse had got to.
void panel_stop_action(Node* sprite) { sprite->stopAllActions(); }

void ToolPanel::addTo(Node* level) {
    createSprite(level, "phase2_panel.png", {384, 36}, kTableZ)->setScaleY(1.25f);
    for (int i = 0; i < kToolCount; ++i) {
        trays_[i] = createSprite(level, "phase2_tray.png", kWaiting, kTrayZ);
        panelTools_[i] = createSprite(level, formatText("phase2_panel_tool_%d.png", i + 1), kWaiting, kIconZ);
    }
    bottleCap_ = createSprite(level, "phase2_tool2_cap.png", kWaiting, kIconZ);
    tray(Tool::Tube)->setPosition(kTraySpot);
    icon(Tool::Tube)->setPosition(kIconSpot);
}

void ToolPanel::bringIn(Tool tool, float delay, Line line, Vec2 iconAt, Vec2 trayAt) {
    slide(tray(tool), delay, trayAt, line);
    slide(icon(tool), delay, iconAt);
}

void ToolPanel::takeAway(Tool tool, float delay, Line line) {
    slideAway(tray(tool), delay, kTraySpot.y, line);
    slideAway(icon(tool), delay, kIconSpot.y);
}

void ToolPanel::clearBefore(Tool next, float seconds) {
    // For Cutter, number 5, this runs over indexes 0 to 3, Tube to Swab.
    for (int i = 0; i < number(next) - 1; ++i) {
        clearAway(trays_[i], seconds);
        clearAway(panelTools_[i], seconds);
    }
    clearAway(bottleCap_, 0);
}

void ToolPanel::clearIcons() {
    for (const Ref<Sprite>& icon : panelTools_) clearAway(icon, kSlideSeconds);
}

}  // namespace mira::hand
