// A sprite whose colours a shader turns round the colour wheel, so that one picture serves for every hue.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

const char* colorRotationShaderBody();

/// It fades with its opacity but takes no tint.
class SpriteWithHue : public Sprite {
public:
    explicit SpriteWithHue(SpriteFrame frame);

    // Each gives null when there is no such picture.

    static Ref<SpriteWithHue> create(const std::string& file);
    static Ref<SpriteWithHue> create(const std::string& file, Rect region);
    static Ref<SpriteWithHue> createWithTexture(Ref<Texture> texture);
    static Ref<SpriteWithHue> createWithTexture(Ref<Texture> texture, Rect region, bool rotated = false);
    static Ref<SpriteWithHue> createWithSpriteFrame(SpriteFrame frame);
    static Ref<SpriteWithHue> createWithSpriteFrameName(const std::string& name);

    /// In radians.
    void setHue(float hue);
    float getHue() const { return hue_; }
    float getAlpha() const { return float(opacity()) / 255; }

private:
    void onColorChanged() override { updateColor(); }
    void initShader();
    void updateColor();
    void updateColorMatrix();
    void updateAlpha();

    Ref<Shading> shading_;
    float hue_ = 0;
};

}  // namespace mira
