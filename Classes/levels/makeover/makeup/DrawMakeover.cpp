/*
 * Turns finger movement into changed pixels on the selected tool's layer. onTouchMoved() spaces
 * dabs along the path, stamp() walks the brush mask for each dab, and paintPixel() decides what a
 * pixel becomes. The "changed" result travels back up the same way to set isPainted, which in turn
 * allows the sound. init() must run first, as it makes the brush sprite and its mask.
 */
#include "levels/makeover/makeup/DrawMakeover.h"

namespace mira {
namespace {

constexpr float kBrushSize = 0.55f;
constexpr int kUnitsBetweenDabs = 4;
constexpr float kShortestStroke = 1;
constexpr float kTapGateSeconds = 1;
constexpr float kDrawSoundSeconds = 0.4f;

// Relies on the enum listing the features before Mask. None and Unchosen come out as Features too,
// so canPaint() rules them out separately.
PaintMode modeOf(PaintTool tool) { return tool < PaintTool::Mask ? PaintMode::Features : PaintMode::Masks; }

/// The far edges count, although they don't show.
bool isWithin(int coordinate, float extent) { return coordinate >= 0 && coordinate <= int(extent); }

}  // namespace

void DrawMakeover::init() {
    Brush_Sprite = createSprite(this, "Pencil_Brush.png", {0, 0}, -1);
    // Anchored at its corner and placed at the origin, the brush exactly fills a canvas of its own
    // size in Get_BrushData().
    Brush_Sprite->setAnchor({0, 0});
    setBrushSize(kBrushSize);
    setTouchEnabled(true);
}

void DrawMakeover::Disable_Tap() {
    Tap_Enabled = false;
    // Dropping the pending call first makes the wait start afresh, so an earlier timer cannot open
    // the gate too soon.
    unschedule(&DrawMakeover::Enable_Tap);
    scheduleOnce(&DrawMakeover::Enable_Tap, kTapGateSeconds);
}

void DrawMakeover::setBrushSize(float size) {
    Brush_Sprite->setScale(size);
    // The mask is measured from the scaled brush, so it has to be taken again after each change of
    // size.
    Get_BrushData();
}

void DrawMakeover::Get_BrushData() {
    Brush_Sprite->setVisible(true);
    brushMask_ = brushMaskOf(RenderTexture(Brush_Sprite->boundingBox().size()).capture(*Brush_Sprite));
    Brush_Sprite->setVisible(false);
}

bool DrawMakeover::onTouchBegan(Vec2 finger) {
    Touch_Location = finger;
    return true;
}

void DrawMakeover::onTouchMoved(Vec2 finger) {
    // The location is updated even when nothing is painted, so a stroke that becomes allowed
    // midway starts from the finger and not from an old point.
    const Vec2 previous = std::exchange(Touch_Location, finger);
    const float length = distance(previous, finger);
    if (!canPaint() || length <= kShortestStroke) return;

    Slot& slot = slotOf(Draw_Tool);
    const Vec2 toCorner = slot.adjustment - Brush_Sprite->boundingBox().size().centre();
    // A move of 10 units dabs at 0, 4 and 8; the next move starts at the point where this one
    // ended. The length is above 1 here, so there is at least one dab and no division by zero.
    for (int along = 0; along < int(length); along += kUnitsBetweenDabs) {
        if (stamp(mix(previous, finger, float(along) / length) + toCorner)) slot.isPainted = true;
    }
    slot.layer->apply();
    // A stroke that has never left any paint of its own is silent: the tool isn't drawing.
    if (slot.isPainted) playDrawSound(finger + slot.adjustment);
}

bool DrawMakeover::canPaint() const {
    // layerOf() comes last because it indexes the slots by tool, and None, being -1, must have
    // been turned away before that.
    return !Strokes_Held && Draw_Tool > Unchosen && modeOf(Draw_Tool) == which_levelFor_draw &&
           layerOf(Draw_Tool);
}

bool DrawMakeover::stamp(Vec2 corner) {
    bool isChanged = false;
    // A mask takes every other row, so that it needs some rubbing.
    const int rowStep = which_levelFor_draw == PaintMode::Masks ? 2 : 1;
    for (size_t column = 0; column < brushMask_.size(); ++column) {
        const int x = int(float(column) + corner.x);
        if (!isWithin(x, kWindow.width)) continue;
        const auto [firstRow, rowCount] = brushMask_[column];
        // A column that paints nothing has a count of 0, so the loop is skipped and its firstRow
        // of -1 is not used.
        for (int row = firstRow; row < firstRow + rowCount; row += rowStep) {
            const int y = int(float(row) + corner.y);
            if (isWithin(y, kWindow.height) && paintPixel(x, y)) isChanged = true;
        }
    }
    return isChanged;
}

// Source and layer share window coordinates, so a feature's pixel is copied from the same x and y.
// Of the masks, the cream copies likewise, and the others write transparency.
bool DrawMakeover::paintPixel(int x, int y) {
    const Slot& slot = slotOf(Draw_Tool);
    if (modeOf(Draw_Tool) == PaintMode::Features) return slot.layer->put(x, y, slot.source->at(x, y));
    return slot.layer->put(x, y, Draw_Tool == CreamMask ? slot.source->at(x, y) : kTransparent);
}

void DrawMakeover::playDrawSound(Vec2 tip) {
    // While one sound's 0.4 seconds last, further calls return early, so steady rubbing repeats
    // the effect at intervals and not on every move.
    if (Draw_Sfx_Active || !slotOf(Draw_Tool).area.contains(tip)) return;
    Draw_Sfx_Active = true;
    scheduleOnce(&DrawMakeover::Reset_Draw_sfx, kDrawSoundSeconds);
    audio().playEffect("Cotton bud.mp3");
}

}  // namespace mira
