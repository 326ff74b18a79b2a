// How the painting layer makes, changes, clears and saves its features and masks.
#include <algorithm>

#include "levels/makeover/makeup/DrawMakeover.h"

namespace mira {

// These belong to no DrawMakeover, so a new one works on the same buffers as the one before it.
PixelLayer Lips_Buffer, Blush_Buffer, EyeLash_Buffer, EyeLiner_Buffer, EyeShadow_Buffer, EyeBrow_Buffer;
PixelLayer Lips_Buffer_Orgnl, EyeLash_Buffer_Orgnl, EyeBrow_Buffer_Orgnl;

namespace {

// Ties a feature's tool to its global pixels and to the name of its saved picture.
// Take_ScreenShot() goes through the whole table, so a new feature needs a row here.
struct Feature {
    PaintTool tool;
    PixelLayer* buffer;
    /// What clearing brings back; null when it leaves nothing.
    PixelLayer* firstPicture;
    const char* photo;
};

constexpr Feature kFeatures[] = {
    {PaintTool::Lips, &Lips_Buffer, &Lips_Buffer_Orgnl, "Makeup_Photo_Lips.png"},
    {PaintTool::Blush, &Blush_Buffer, nullptr, "Makeup_Photo_Blush.png"},
    {PaintTool::EyeLash, &EyeLash_Buffer, &EyeLash_Buffer_Orgnl, "Makeup_Photo_EyeLash.png"},
    {PaintTool::EyeLiner, &EyeLiner_Buffer, nullptr, "Makeup_Photo_EyeLiner.png"},
    {PaintTool::EyeShadow, &EyeShadow_Buffer, nullptr, "Makeup_Photo_EyeShadow.png"},
    {PaintTool::EyeBrow, &EyeBrow_Buffer, &EyeBrow_Buffer_Orgnl, "Makeup_Photo_EyeBrow.png"},
};

// The result of the search is used without a check, so the tool must be one of the features in the
// table and not a mask.
const Feature& featureOf(PaintTool tool) { return *std::ranges::find(kFeatures, tool, &Feature::tool); }

constexpr uint8_t kFadedMaskOpacity = 200;

/// Draws the picture, centred at `at`, into an otherwise empty layer, and hides it. Reading pixels back is
/// the slow part of a change of shade, so only the picture's own box is drawn.
void capture(Sprite& picture, Vec2 at, PixelLayer& into) {
    // The picture is placed first because its bounding box depends on its position.
    picture.setPosition(at);
    const Rect box = picture.boundingBox().clipped({0, 0, kWindow.width, kWindow.height});
    // Rounds outwards to whole pixels: a box from 10.4 to 50.2 gives a corner at 10 and a width of
    // 51 - 10 = 41, so no edge is cut off.
    const Vec2 corner{std::floor(box.left()), std::floor(box.bottom())};
    RenderTexture canvas({std::ceil(box.right()) - corner.x, std::ceil(box.top()) - corner.y});
    // Shifts the picture so that its box starts at the canvas's origin; load() is then given the
    // corner to put the pixels back where they belong in the window.
    picture.setPosition(at - corner);
    picture.setVisible(true);
    into.load(canvas.capture(picture), int(corner.x), int(corner.y));
    picture.setVisible(false);
}

}  // namespace

// Replaces any earlier layer of the tool. The adjustment goes back to zero, so a DrawAdjustment
// call has to come after the create call.
PaintLayer& DrawMakeover::makeLayer(PaintTool tool, Vec2 at, PixelLayer& pixels) {
    Slot& slot = slotOf(tool);
    if (slot.layer) slot.layer->removeFromParent();
    slot.layer = addChild(make<PaintLayer>(pixels));
    slot.position = at;
    slot.adjustment = {};
    slot.isPainted = false;
    return *slot.layer;
}

void DrawMakeover::loadSource(PaintTool tool, Sprite& picture, Vec2 at) {
    Slot& slot = slotOf(tool);
    // The same PixelLayer is loaded again each time. As paintPixel() reads it through the slot, a
    // new shade takes effect with the next stroke.
    if (!slot.source) slot.source = std::make_unique<PixelLayer>();
    capture(picture, at, *slot.source);
    // Only the size is taken from the picture here, since capture() has moved it away from `at`.
    slot.area = Rect::around(at, picture.boundingBox().size());
}

void DrawMakeover::createFeature(PaintTool tool, Sprite& picture, Vec2 at, bool show) {
    const Feature& feature = featureOf(tool);
    loadSource(tool, picture, at);
    const PixelLayer& shade = *slotOf(tool).source;
    // A copy, so that a later change of shade does not alter what clearing brings back.
    if (feature.firstPicture) *feature.firstPicture = shade;
    PaintLayer& layer = makeLayer(tool, at, *feature.buffer);
    if (show) layer.showAll(shade);
}

void DrawMakeover::changeShade(PaintTool tool, const std::string& file) {
    // The layer must exist because the new picture is centred at the position stored when it was
    // made. A refused change returns before Disable_Tap(), so tapping on does not lengthen the
    // wait.
    if (!Tap_Enabled || !layerOf(tool)) return;
    Disable_Tap();
    // Only the source changes; paint already on the face keeps its old shade until a stroke passes
    // over it.
    loadSource(tool, *make<Sprite>(file), slotOf(tool).position);
}

void DrawMakeover::clearFeature(PaintTool tool) {
    PaintLayer* layer = slotOf(tool).layer;
    if (!layer) return;
    const PixelLayer* firstPicture = featureOf(tool).firstPicture;
    firstPicture ? layer->showAll(*firstPicture) : layer->clear();
    // Strokes are silent again until one of them changes a pixel.
    slotOf(tool).isPainted = false;
}

void DrawMakeover::createMask(PaintTool tool, Sprite& picture, Vec2 at) {
    Slot& slot = slotOf(tool);
    // Made once and kept, so creating the mask again reuses the same pixels. It has to exist
    // before makeLayer() is handed a reference to it.
    if (!slot.maskPixels) slot.maskPixels = std::make_unique<PixelLayer>();
    loadSource(tool, picture, at);
    makeLayer(tool, at, *slot.maskPixels);
    // Strokes wipe this mask off, so it needs something on it from the start.
    if (tool == Blackag) fillMask(tool);
}

void DrawMakeover::fillMask(PaintTool tool) {
    const Slot& slot = slotOf(tool);
    // The source needs no check of its own: createMask() loads it before it makes the layer.
    if (slot.layer) slot.layer->showAll(*slot.source);
}

void DrawMakeover::clearMask(PaintTool tool) {
    if (PaintLayer* layer = slotOf(tool).layer) layer->clear();
}

void DrawMakeover::FadeOut_GreenMask() {
    if (PaintLayer* layer = slotOf(GreenMask).layer) {
        // The mask dims from full opacity to 200 in half a second, then is emptied while hidden.
        // The instant fadeIn() restores its opacity before show(), so the next fill appears at
        // full strength.
        layer->runAction(sequence(fadeTo(0.5f, kFadedMaskOpacity), hide(),
                                  call(this, &DrawMakeover::Clear_GreenMask), fadeIn(0), show()));
    }
}

void DrawMakeover::Take_ScreenShot() {
    // One canvas of the window's size serves for each feature, so the saved pictures share the
    // same dimensions and line up when laid over one another.
    RenderTexture Capture_Texture(kWindow);
    for (const Feature& feature : kFeatures) {
        const PaintLayer* layer = layerOf(feature.tool);
        const std::string path = files().writableFolder() + feature.photo;
        // A feature whose layer was not made is passed over, and the path is logged only when the
        // save succeeds.
        if (layer && Capture_Texture.capture(*layer).savePng(path, Image::Alpha::Kept)) {
            logDebug("%s", path.c_str());
        }
    }
}

}  // namespace mira
