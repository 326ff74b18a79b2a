// The layers of paint on the face. Dragging a finger dabs an unseen brush along its path, and under the brush
// the selected layer takes the pixels of the chosen shade's picture, so paint never lands off its feature.
#pragma once

#include <memory>

#include "levels/makeover/makeup/BrushMask.h"
#include "levels/makeover/makeup/PaintLayer.h"
#include "shell/Screen.h"

namespace mira {

enum class PaintTool {
    None = -1,
    Unchosen,
    // The features.
    Lips,
    Blush,
    EyeLash,
    EyeLiner,
    EyeShadow,
    EyeBrow,
    // The masks.
    Mask,
    WaterMask,
    Blackag,
    CreamMask,
    GreenMask,
};

/// Which of the tools paint.
enum class PaintMode { Off, Masks, Features };
inline PaintMode which_levelFor_draw = PaintMode::Off;

// What each feature shows, and the pictures that three of them start from. They outlast the level.
extern PixelLayer Lips_Buffer, Blush_Buffer, EyeLash_Buffer, EyeLiner_Buffer, EyeShadow_Buffer,
    EyeBrow_Buffer;
extern PixelLayer Lips_Buffer_Orgnl, EyeLash_Buffer_Orgnl, EyeBrow_Buffer_Orgnl;

/// Whatever is asked of a layer that has not been made does nothing.
class DrawMakeover : public Creatable<DrawMakeover> {
public:
    using enum PaintTool;

    void init() override;

    PaintTool Draw_Tool = Unchosen;

    // The tap gate lets through one change of shade a second.

    void Enable_Tap() { Tap_Enabled = true; }
    void Disable_Tap();
    bool isTapEnabled() const { return Tap_Enabled; }

    /// While something covers the face, strokes leave it alone.
    void holdStrokes(bool held) { Strokes_Held = held; }

    void setBrushSize(float size);
    void Get_BrushData();
    /// Saves each feature's layer as a PNG file in the writable folder.
    void Take_ScreenShot();
    /// Null until the layer is made.
    const PaintLayer* layerOf(PaintTool tool) const { return slots_[size_t(tool)].layer; }
    /// A stroke has changed the layer since it was made or cleared.
    bool isPainted(PaintTool tool) const { return slots_[size_t(tool)].isPainted; }

    // Features. A layer is made from a picture centred at `at`, which also becomes the shade. With `show`
    // the picture is on the face from the start.

    void create_Lips(Sprite* picture, Vec2 at, bool show) { createFeature(Lips, *picture, at, show); }
    void create_Blush(Sprite* picture, Vec2 at) { createFeature(Blush, *picture, at, false); }
    void create_EyeLash(Sprite* picture, Vec2 at, bool show) { createFeature(EyeLash, *picture, at, show); }
    void create_EyeLiner(Sprite* picture, Vec2 at, bool show) { createFeature(EyeLiner, *picture, at, show); }
    void create_EyeShadow(Sprite* picture, Vec2 at) { createFeature(EyeShadow, *picture, at, false); }
    void create_EyeBrow(Sprite* picture, Vec2 at, bool show) { createFeature(EyeBrow, *picture, at, show); }

    // The picture becomes the shade that the feature's strokes copy. Ignored while the tap gate is shut.

    void Change_Lips(const std::string& file) { changeShade(Lips, file); }
    void Change_Blush(const std::string& file) { changeShade(Blush, file); }
    void Change_EyeLash(const std::string& file) { changeShade(EyeLash, file); }
    void Change_EyeLiner(const std::string& file) { changeShade(EyeLiner, file); }
    void Change_EyeShadow(const std::string& file) { changeShade(EyeShadow, file); }
    void Change_EyeBrow(const std::string& file) { changeShade(EyeBrow, file); }

    // Lips, lashes and brows go back to their first picture; the others are wiped.

    void Clear_Lips() { clearFeature(Lips); }
    void Clear_Blush() { clearFeature(Blush); }
    void Clear_EyeLash() { clearFeature(EyeLash); }
    void Clear_EyeLiner() { clearFeature(EyeLiner); }
    void Clear_EyeShadow() { clearFeature(EyeShadow); }
    void Clear_EyeBrow() { clearFeature(EyeBrow); }

    // Masks. Blackag starts full and the others empty. Strokes put the cream on and wipe the others off.

    void create_Mask(Sprite* picture, Vec2 at) { createMask(Mask, *picture, at); }
    void create_WaterMask(Sprite* picture, Vec2 at) { createMask(WaterMask, *picture, at); }
    void create_Blackag(Sprite* picture, Vec2 at) { createMask(Blackag, *picture, at); }
    void create_CreamMask(Sprite* picture, Vec2 at) { createMask(CreamMask, *picture, at); }
    void create_GreenMask(Sprite* picture, Vec2 at) { createMask(GreenMask, *picture, at); }

    void Fill_Mask() { fillMask(Mask); }
    void Fill_WaterMask() { fillMask(WaterMask); }
    void Fill_CreamMask() { fillMask(CreamMask); }
    void Fill_GreenMask() { fillMask(GreenMask); }

    void Clear_Mask() { clearMask(Mask); }
    void Clear_WaterMask() { clearMask(WaterMask); }
    void Clear_Blackag() { clearMask(Blackag); }
    void Clear_CreamMask() { clearMask(CreamMask); }
    void Clear_GreenMask() { clearMask(GreenMask); }
    /// Dims the mask, then empties it.
    void FadeOut_GreenMask();

    // How far from the finger a layer's paint comes out. Making the layer resets it.

    void LipsDrawAdjustment(float x, float y) { slotOf(Lips).adjustment = {x, y}; }
    void BlushDrawAdjustment(float x, float y) { slotOf(Blush).adjustment = {x, y}; }
    void EyeLashDrawAdjustment(float x, float y) { slotOf(EyeLash).adjustment = {x, y}; }
    void EyeLinerDrawAdjustment(float x, float y) { slotOf(EyeLiner).adjustment = {x, y}; }
    void EyeShadowDrawAdjustment(float x, float y) { slotOf(EyeShadow).adjustment = {x, y}; }
    void EyeBrowDrawAdjustment(float x, float y) { slotOf(EyeBrow).adjustment = {x, y}; }
    void MaskDrawAdjustment(float x, float y) { slotOf(Mask).adjustment = {x, y}; }
    void WaterMaskDrawAdjustment(float x, float y) { slotOf(WaterMask).adjustment = {x, y}; }
    void BlackagDrawAdjustment(float x, float y) { slotOf(Blackag).adjustment = {x, y}; }
    void CreamMaskDrawAdjustment(float x, float y) { slotOf(CreamMask).adjustment = {x, y}; }
    void GreenMaskDrawAdjustment(float x, float y) { slotOf(GreenMask).adjustment = {x, y}; }

private:
    /// All that belongs to one tool.
    struct Slot {
        /// A mask's own pixels. Those of the features are globals.
        std::unique_ptr<PixelLayer> maskPixels;
        /// What strokes copy: a feature's shade, or a mask's whole picture.
        std::unique_ptr<PixelLayer> source;
        /// Where that picture lies.
        Rect area;
        Ref<PaintLayer> layer;
        Vec2 position;
        Vec2 adjustment;
        bool isPainted = false;
    };

    Slot& slotOf(PaintTool tool) { return slots_[size_t(tool)]; }

    // DrawMakeover.cpp: the stroke.
    bool onTouchBegan(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override { Touch_Location = finger; }
    bool canPaint() const;
    /// These two tell whether any pixel changed.
    bool stamp(Vec2 corner);
    bool paintPixel(int x, int y);
    void playDrawSound(Vec2 tip);
    void Reset_Draw_sfx() { Draw_Sfx_Active = false; }

    // DrawMakeoverLayers.cpp: making, changing and clearing layers.
    PaintLayer& makeLayer(PaintTool tool, Vec2 at, PixelLayer& pixels);
    void createFeature(PaintTool tool, Sprite& picture, Vec2 at, bool show);
    void loadSource(PaintTool tool, Sprite& picture, Vec2 at);
    void changeShade(PaintTool tool, const std::string& file);
    void clearFeature(PaintTool tool);
    void createMask(PaintTool tool, Sprite& picture, Vec2 at);
    void fillMask(PaintTool tool);
    void clearMask(PaintTool tool);

    std::array<Slot, size_t(GreenMask) + 1> slots_;
    Ref<Sprite> Brush_Sprite;
    BrushMask brushMask_;
    Vec2 Touch_Location;
    bool Tap_Enabled = true;
    bool Strokes_Held = false;
    bool Draw_Sfx_Active = false;
};

}  // namespace mira
