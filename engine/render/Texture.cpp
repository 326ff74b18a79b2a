#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Cache.h"

namespace engine {
namespace {

struct GlLayout {
    GLenum format;
    GLenum type;
    int bytes;
};

GlLayout layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
        case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2};
        case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::None: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE, 0};
}

Image halve(const Image& whole) {
    Image half(whole.width / 2, whole.height / 2);
    for (int row = 0; row < half.height; ++row) {
        for (int x = 0; x < half.width; ++x) {
            const Color* upper = &whole.at(2 * x, 2 * row);
            const Color* lower = upper + whole.width;
            const auto mean = [&](uint8_t Color::*channel) {
                return uint8_t(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.at(x, row) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

}  // namespace

int bytesPerPixel(PixelFormat format) { return layoutOf(format).bytes; }

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)),
      format_(PixelFormat::RGBA8888),
      width_(image.width),
      height_(image.height),
      image_(std::move(image)) {
    isOpaque_ = std::ranges::all_of(image_.pixels, [](Color pixel) { return pixel.a == 255; });
    measureInk(image_.pixels.data(), 0, height_);
}

Ref<Texture> Texture::load(const std::string& file) {
    if (file.empty()) return nullptr;
    return assetCache().get<Texture>(file, [&]() -> Ref<Texture> {
        std::optional<Image> image = Image::load(file);
        return image ? make<Texture>(std::move(*image), file) : nullptr;
    });
}

// Adds these rows' ink to the region.
void Texture::measureInk(const Color* pixels, int firstRow, int endRow) {
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int row = firstRow; row < endRow; ++row) {
        const Color* line = pixels + size_t(row) * width_;
        int first = 0, end = width_;
        while (first < end && line[first].a == 0) ++first;
        while (first < end && line[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first), right = std::max(right, end);
        top = std::min(top, row), bottom = row + 1;
    }
    if (left >= right) return;
    // One clear pixel is kept all round, so that edges filter smoothly.
    const Rect ink{float(left - 1), float(top - 1), float(right - left + 2), float(bottom - top + 2)};
    inked_ = inked_.isEmpty() ? ink : inked_.united(ink);
}

// A window-sized layer with a little paint on it then costs only what is painted.
void Texture::measureRawInk(int firstRow, int endRow) {
    if (format_ == PixelFormat::RGBA8888) {
        measureInk(reinterpret_cast<const Color*>(rawPixels_.data()), firstRow, endRow);
    } else {
        inked_ = {0, 0, float(width_), float(height_)};
    }
}

bool Texture::setPixels(const void* pixels, PixelFormat format, int width, int height) {
    if (!pixels || bytesPerPixel(format) == 0 || width <= 0 || height <= 0) return false;
    format_ = format, width_ = width, height_ = height;
    image_ = {};
    halved_ = nullptr;
    glName_ = {};
    inked_ = {};
    isOpaque_ = false;
    const auto* bytes = static_cast<const uint8_t*>(pixels);
    rawPixels_.assign(bytes, bytes + size_t(width) * height * bytesPerPixel(format));
    measureRawInk(0, height);
    return true;
}

void Texture::updateRows(const void* pixels, int firstRow, int rowCount) {
    if (rawPixels_.empty()) {
        setPixels(pixels, format_, width_, height_);
        return;
    }
    const int first = std::max(firstRow, 0);
    const int end = std::min(firstRow + rowCount, height_);
    if (first >= end) return;
    const size_t stride = size_t(width_) * bytesPerPixel(format_);
    std::memcpy(&rawPixels_[first * stride], static_cast<const uint8_t*>(pixels) + first * stride,
                (end - first) * stride);
    measureRawInk(first, end);
    firstStaleRow_ = firstStaleRow_ < endOfStaleRows_ ? std::min(firstStaleRow_, first) : first;
    endOfStaleRows_ = std::max(endOfStaleRows_, end);
}

Texture* Texture::halved() {
    if (!halved_ && image_.width >= 16 && image_.height >= 16) halved_ = make<Texture>(halve(image_));
    return halved_;
}

void Texture::bind() {
    const GlLayout layout = layoutOf(format_);
    if (!glName_.isLive()) {
        glName_ = GlName::newTexture();
        const void* pixels =
            rawPixels_.empty() ? static_cast<const void*>(image_.pixels.data()) : rawPixels_.data();
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout.format), width_, height_, 0, layout.format, layout.type,
                     pixels);
    } else {
        glBindTexture(GL_TEXTURE_2D, glName_.id());
        if (firstStaleRow_ < endOfStaleRows_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width_, endOfStaleRows_ - firstStaleRow_,
                            layout.format, layout.type,
                            &rawPixels_[size_t(firstStaleRow_) * width_ * layout.bytes]);
        }
    }
    firstStaleRow_ = endOfStaleRows_ = 0;
}

}  // namespace engine
