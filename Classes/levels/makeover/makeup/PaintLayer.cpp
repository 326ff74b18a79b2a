/*
 * Writes each changed pixel to both the stored layer and the texture, and uploads nothing until
 * apply(), so that many pixels can share one update.
 */
#include "levels/makeover/makeup/PaintLayer.h"

namespace mira {
namespace {

constexpr int kWidth = int(kWindow.width);
constexpr int kHeight = int(kWindow.height);

}  // namespace

PaintLayer::PaintLayer(PixelLayer& pixels) : pixels_(pixels) {
    // put() skips a pixel that pixels_ already holds in that colour, so the layer has to start as
    // empty as the new texture, or the two would stay different.
    pixels_.clear();
    texture_->initWithData(Texture2DMutable::Bytes(sizeof(Color) * kWidth * kHeight), PixelFormat::RGBA8888,
                           kWidth, kHeight);
    setTexture(texture_);
    setAnchor({0, 0});
    setFlippedY(true);  // A texture's row 0 is its top one.
}

bool PaintLayer::put(int x, int y, Color colour) {
    if (pixels_.at(x, y) == colour) return false;
    pixels_.set(x, y, colour);
    texture_->setPixelAt({float(x), float(y)}, colour);
    return true;
}

template <class Source>
void PaintLayer::repaint(Source colourAt) {
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) put(x, y, colourAt(x, y));
    }
    apply();
}

void PaintLayer::showAll(const PixelLayer& picture) {
    repaint([&](int x, int y) { return picture.at(x, y); });
}

void PaintLayer::clear() {
    repaint([](int, int) { return kTransparent; });
}

}  // namespace mira
