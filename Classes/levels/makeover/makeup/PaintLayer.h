// A window-sized sprite that shows a PixelLayer, and keeps it and its texture in step.
#pragma once

#include "levels/makeover/makeup/PixelLayer.h"
#include "levels/makeover/makeup/Texture2DMutable.h"

namespace mira {

class PaintLayer : public Sprite {
public:
    /// Empties `pixels`, which must outlive the sprite.
    explicit PaintLayer(PixelLayer& pixels);

    Color at(int x, int y) const { return pixels_.at(x, y); }
    /// Shows at the next apply(). False when the pixel had that colour already.
    bool put(int x, int y, Color colour);
    void apply() { texture_->apply(); }

    // These two show at once.
    void showAll(const PixelLayer& picture);
    void clear();

private:
    template <class Source>
    void repaint(Source colourAt);

    PixelLayer& pixels_;
    Ref<Texture2DMutable> texture_ = make<Texture2DMutable>();
};

}  // namespace mira
