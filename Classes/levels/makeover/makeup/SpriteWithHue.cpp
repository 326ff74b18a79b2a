/*
 * Draws a sprite through a shader that multiplies each texel's colour by a hue matrix. Every
 * factory ends in createWithSpriteFrame(), which refuses a frame without a texture. Afterwards a
 * change of hue rebuilds the matrix, and a change of colour or opacity refreshes both the matrix
 * and the alpha.
 */
#include "levels/makeover/makeup/SpriteWithHue.h"

#include <bit>

#include "levels/makeover/makeup/HueMatrix.h"

namespace mira {
namespace {

Ref<SpriteWithHue> refuse(const std::string& complaint) {
    logAssertion(complaint);
    return nullptr;
}

}  // namespace

// The colour isn't multiplied by u_alpha here, because u_hue already carries the opacity. Doing
// both would darken a fading sprite twice.
const char* colorRotationShaderBody() {
    return R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
})";
}

SpriteWithHue::SpriteWithHue(SpriteFrame frame) {
    setFrame(std::move(frame));
    initShader();
}

Ref<SpriteWithHue> SpriteWithHue::create(const std::string& file) {
    const Ref<Texture> texture = Texture::load(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Ref<SpriteWithHue> SpriteWithHue::create(const std::string& file, Rect region) {
    const Ref<Texture> texture = Texture::load(file);
    return texture ? createWithTexture(texture, region) : nullptr;
}

Ref<SpriteWithHue> SpriteWithHue::createWithTexture(Ref<Texture> texture) {
    return createWithSpriteFrame(SpriteFrame::whole(std::move(texture)));
}

Ref<SpriteWithHue> SpriteWithHue::createWithTexture(Ref<Texture> texture, Rect region, bool rotated) {
    return createWithSpriteFrame({std::move(texture), region, rotated});
}

Ref<SpriteWithHue> SpriteWithHue::createWithSpriteFrame(SpriteFrame frame) {
    return frame.texture ? make<SpriteWithHue>(std::move(frame)) : refuse("Invalid texture for sprite");
}

Ref<SpriteWithHue> SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
    const SpriteFrame frame = SpriteFrame::named(name);
    // Checked here as well, so that the complaint can give the name that wasn't found.
    return frame.texture ? createWithSpriteFrame(frame) : refuse("Invalid spriteFrameName: " + name);
}

void SpriteWithHue::setHue(float hue) {
    hue_ = hue;
    updateColorMatrix();
}

void SpriteWithHue::initShader() {
    // The program is cached under its name, but each sprite makes a Shading of its own to hold its
    // hue and alpha.
    shading_ = make<Shading>(ShaderProgram::cached("hue_program", colorRotationShaderBody()));
    setShading(shading_);
    // Sets both uniforms before the first drawing, since no hue or opacity may have been set yet.
    updateColor();
}

void SpriteWithHue::updateColor() {
    updateColorMatrix();
    updateAlpha();
}

// The shader reads our rows as its columns, which suits its multiplying from the other side.
void SpriteWithHue::updateColorMatrix() {
    // At hue 0 the matrix is the identity, apart from rounding, times the opacity: an opacity of
    // 51 gives 0.2 along the diagonal.
    const ColourMatrix matrix = premultiplyAlpha(hueMatrix(hue_), getAlpha());
    shading_->setUniform("u_hue", std::bit_cast<Shading::Matrix3>(matrix));
}

void SpriteWithHue::updateAlpha() { shading_->setUniform("u_alpha", getAlpha()); }

}  // namespace mira
