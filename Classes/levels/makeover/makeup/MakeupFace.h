// Mira in close-up: eyes that follow the finger, her face, the layers of paint, her lashes and her hair.
#pragma once

#include "levels/makeover/makeup/Products.h"
#include "levels/makeover/makeup/SpriteWithHue.h"

namespace mira {

class MakeupFace : public Layer {
public:
    MakeupFace();

    /// `finger` is in the level's coordinates, which are near enough to ours.
    void DoEyeRotation(Vec2 finger);
    void StopEyeRotation();

    /// Puts in lenses or lashes, and tells where.
    Vec2 wear(Product product, int shade);
    /// Loads a shade into its product's layer, if the painting layer will take one now.
    void offerShade(Product product, int shade);
    /// The layer that strokes paint from now on, whatever holds the brush; None for no layer.
    void setPaintTool(PaintTool tool) { paint_->Draw_Tool = tool; }
    /// Some of the product's paint is on her face.
    bool isPainted(Product product) const;
    void holdStrokes(bool held) { paint_->holdStrokes(held); }
    void setHairHue(float hue);

private:
    void createPaintLayers();

    Ref<Sprite> eyeballs_;
    Ref<Sprite> lashes_;
    Ref<SpriteWithHue> hair_;
    Ref<DrawMakeover> paint_;
};

}  // namespace mira
