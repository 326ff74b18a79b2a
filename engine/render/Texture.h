// A picture that can be drawn. It keeps its pixels in memory and sends them to the GPU when first needed, so
// that it costs the GPU nothing while hidden and survives the loss of the GL context.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GlName.h"
#include "engine/render/Image.h"

namespace engine {

enum class PixelFormat { None, RGBA8888, RGBA4444, RGB5A1, RGB565, A8 };

int bytesPerPixel(PixelFormat format);

class Texture : public Object {
public:
    Texture() = default;
    explicit Texture(Image image, std::string name = {});

    /// The shared texture of an asset, or of a file given by its full path. Null when it is missing or
    /// damaged.
    static Ref<Texture> load(const std::string& file);

    /// Copies raw pixels, top row first. False, and nothing changes, without pixels, a format or a size.
    bool setPixels(const void* pixels, PixelFormat format, int width, int height);
    /// Copies some rows again. `pixels` is the whole picture, in the texture's format and size.
    void updateRows(const void* pixels, int firstRow, int rowCount);

    const std::string& name() const { return name_; }
    PixelFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    /// Empty for raw pixels.
    const Image& image() const { return image_; }

    // For the renderer.

    /// The part outside of which everything is transparent, counted from the top left.
    const Rect& inkedRegion() const { return inked_; }
    bool isOpaque() const { return isOpaque_; }
    /// The picture at half the size, which looks smoother when drawn small. Null for raw pixels.
    Texture* halved();
    void bind();

private:
    void measureInk(const Color* pixels, int firstRow, int endRow);
    void measureRawInk(int firstRow, int endRow);

    std::string name_;
    PixelFormat format_ = PixelFormat::None;
    int width_ = 0;
    int height_ = 0;
    Image image_;
    std::vector<uint8_t> rawPixels_;
    Rect inked_;
    bool isOpaque_ = false;
    Ref<Texture> halved_;
    GlName glName_;
    int firstStaleRow_ = 0;
    int endOfStaleRows_ = 0;
};

}  // namespace engine
