// A picture that can be drawn. It keeps its pixels in memory and sends them to the GPU when first needed, or
// a little ahead of that, so that it survives the loss of the GL context. A picture file is decoded on a
// worker from the moment it is loaded; only its size is known at once, and whatever needs its pixels waits
// for them.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Workers.h"
#include "engine/render/GlName.h"
#include "engine/render/Image.h"

namespace engine {

enum class PixelFormat { None, RGBA8888, RGBA4444, RGB5A1, RGB565, A8 };

int bytesPerPixel(PixelFormat format);

class Texture : public Object {
public:
    Texture() = default;
    explicit Texture(Image image, std::string name = {});
    struct Decoded;
    /// A picture file that is being decoded; see load().
    Texture(std::shared_ptr<Prepared<Decoded>> decoding, int width, int height, std::string name);
    ~Texture() override;

    /// The shared texture of an asset, or of a file given by its full path. Null when it is missing or its
    /// header is damaged; a picture damaged further on draws nothing, and is reported when first drawn.
    static Ref<Texture> load(const std::string& file);

    /// Sends decoded pictures that have not been drawn yet to the GPU, for about this long, so that the frame
    /// that first shows them need not. A scene's pictures then travel while a transition hides it.
    static void sendAhead(double milliseconds);
    /// Leaves this picture off the GPU until it is first drawn: for one that a screen may never show, which
    /// would otherwise be held twice.
    void sendWhenDrawn() { unsend(); }
    /// Sends every picture that has not been drawn yet to the GPU at once, waiting for its decode: for a
    /// measurement that must not find them half done.
    static void sendAll();

    /// Copies raw pixels, top row first. False, and nothing changes, without pixels, a format or a size.
    bool setPixels(const void* pixels, PixelFormat format, int width, int height);
    /// Copies some rows again. `pixels` is the whole picture, in the texture's format and size.
    void updateRows(const void* pixels, int firstRow, int rowCount);

    const std::string& name() const { return name_; }
    PixelFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    /// Waits for the decode. Empty for raw pixels.
    const Image& image() const {
        settle();
        return image_;
    }

    // For the renderer.

    /// The part outside of which everything is transparent, counted from the top left.
    const Rect& inkedRegion() const {
        settle();
        return inked_;
    }
    bool isOpaque() const {
        settle();
        return isOpaque_;
    }
    /// The picture at half the size, which looks smoother when drawn small. Null for raw pixels.
    Texture* halved();
    void bind();

private:
    /// Takes over the decoded picture, waiting for it if need be.
    void settle() const {
        if (decoding_) adoptDecoded();
    }
    void adoptDecoded() const;
    void upload();
    void unsend();
    void measureRawInk(int firstRow, int endRow);

    std::string name_;
    PixelFormat format_ = PixelFormat::None;
    int width_ = 0;
    int height_ = 0;
    mutable std::shared_ptr<Prepared<Decoded>> decoding_;
    mutable Image image_;
    std::vector<uint8_t> rawPixels_;
    mutable Rect inked_;
    mutable bool isOpaque_ = false;
    Ref<Texture> halved_;
    GlName glName_;
    int firstStaleRow_ = 0;
    int endOfStaleRows_ = 0;
};

}  // namespace engine
