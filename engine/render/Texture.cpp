/*
 * Turns PNG files, images and raw pixels into GL textures, keeping the pixels in memory so that
 * they can be sent again. load() reads only the header on the calling thread and leaves the rest
 * to a worker; settle() later moves the result in. Loaded pictures wait in unsent() until
 * sendAhead(), sendAll() or bind() has upload() send them. Raw pixels go another way: setPixels()
 * replaces the whole picture, and updateRows() marks rows for the next bind() to send.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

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

// Averages blocks of 2 by 2 pixels. An odd last column or row is left out: 17 by 9 becomes 8 by 4.
Image halve(const Image& whole) {
    Image half(whole.width / 2, whole.height / 2);
    for (int row = 0; row < half.height; ++row) {
        for (int x = 0; x < half.width; ++x) {
            const Color* upper = &whole.at(2 * x, 2 * row);
            const Color* lower = upper + whole.width;
            const auto mean = [&](uint8_t Color::*channel) {
                // The 2 rounds to the nearest: channels 10, 10, 11 and 11 sum to 42, and 44 / 4
                // gives 11 where 42 / 4 would give 10.
                return uint8_t(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.at(x, row) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

/// The part of these rows outside of which everything is transparent, with one clear pixel kept all round so
/// that edges filter smoothly. Empty when the rows are.
Rect inkOf(const Color* pixels, int width, int firstRow, int endRow) {
    // The bounds start inside out, so rows without ink leave left at width and right at 0, which
    // reads as empty after the loop.
    int left = width, right = 0, top = endRow, bottom = 0;
    for (int row = firstRow; row < endRow; ++row) {
        const Color* line = pixels + size_t(row) * width;
        int first = 0, end = width;
        while (first < end && line[first].a == 0) ++first;
        while (first < end && line[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first), right = std::max(right, end);
        top = std::min(top, row), bottom = row + 1;
    }
    if (left >= right) return {};
    // Ink in columns 3 to 5 makes left 3 and right 6, so x is 2 and the width 5: columns 2 to 6.
    // Ink on the picture's border takes the region one pixel past it.
    return {float(left - 1), float(top - 1), float(right - left + 2), float(bottom - top + 2)};
}

Rect united(const Rect& region, const Rect& more) {
    if (more.isEmpty()) return region;
    return region.isEmpty() ? more : region.united(more);
}

bool isWhollyOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

/// Decoded pictures that have never been sent to the GPU, in the order loaded. Textures live on the thread
/// that draws, so this needs no lock.
std::vector<Texture*>& unsent() {
    // These are plain pointers, so a texture must leave the list before it dies; the destructor
    // does that through unsend().
    static std::vector<Texture*> textures;
    return textures;
}

}  // namespace

/// What a worker makes of a picture file.
struct Texture::Decoded {
    Image::Decoded picture;
    Rect inked;
    bool isOpaque = false;
};

namespace {

/// A picture that can't be decoded, even for want of memory, is a picture with its problem.
Texture::Decoded decode(const std::string& bytes) {
    try {
        Texture::Decoded decoded{.picture = Image::decodePng(bytes), .inked = {}, .isOpaque = false};
        if (const std::optional<Image>& image = decoded.picture.image) {
            decoded.inked = inkOf(image->pixels.data(), image->width, 0, image->height);
            decoded.isOpaque = isWhollyOpaque(*image);
        }
        return decoded;
    } catch (const std::exception& problem) {
        return {.picture = {std::nullopt, std::string("can't be decoded: ") + problem.what()},
                .inked = {},
                .isOpaque = false};
    }
}

}  // namespace

int bytesPerPixel(PixelFormat format) { return layoutOf(format).bytes; }

// The members are declared in this order too, so the size is read before the image is moved away,
// and the scans find image_ filled. This texture isn't queued: it travels when first bound.
Texture::Texture(Image image, std::string name)
    : name_(std::move(name)),
      format_(PixelFormat::RGBA8888),
      width_(image.width),
      height_(image.height),
      image_(std::move(image)),
      inked_(inkOf(image_.pixels.data(), width_, 0, height_)),
      isOpaque_(isWhollyOpaque(image_)) {}

Texture::Texture(std::shared_ptr<Prepared<Decoded>> decoding, int width, int height, std::string name)
    : name_(std::move(name)),
      format_(PixelFormat::RGBA8888),
      width_(width),
      height_(height),
      decoding_(std::move(decoding)) {
    unsent().push_back(this);
}

Texture::~Texture() { unsend(); }

void Texture::unsend() { std::erase(unsent(), this); }

Ref<Texture> Texture::load(const std::string& file) {
    if (file.empty()) return nullptr;
    return assetCache().get<Texture>(file, [&]() -> Ref<Texture> {
        std::optional<std::string> bytes = files().readAsset(file);
        if (!bytes) return nullptr;
        const Image::Header header = Image::readPngHeader(*bytes);
        if (!header.problem.empty()) {
            reportMissing(file, header.problem);
            return nullptr;
        }
        auto decoding = Prepared<Decoded>::start([bytes = std::move(*bytes)] { return decode(bytes); });
        return make<Texture>(std::move(decoding), header.width, header.height, file);
    });
}

void Texture::adoptDecoded() const {
    Decoded& decoded = decoding_->get();
    if (decoded.picture.image && decoded.picture.image->width == width_ &&
        decoded.picture.image->height == height_) {
        image_ = std::move(*decoded.picture.image);
        inked_ = decoded.inked;
        isOpaque_ = decoded.isOpaque;
    } else {
        // The node keeps the size that the header promised, and shows nothing.
        reportMissing(name_, decoded.picture.problem);
        image_ = Image(width_, height_);
    }
    // Comes last, because decoded is a reference obtained from decoding_. From here on settle()
    // does nothing, so a failed decode is reported once.
    decoding_ = nullptr;
}

// The time is checked before each upload, not during one, so the last may run over. Pictures still
// being decoded are passed over, not waited for.
void Texture::sendAhead(double milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto isDue = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() < milliseconds;
    };
    std::vector<Texture*>& textures = unsent();
    for (size_t i = 0; i < textures.size() && isDue();) {
        Texture& texture = *textures[i];
        if (texture.decoding_ && !texture.decoding_->isReady()) {
            ++i;
            continue;
        }
        // i stays as it is, since the next texture slides into this place.
        texture.upload();  // which takes it off the list
    }
}

void Texture::sendAll() {
    while (!unsent().empty()) unsent().back()->upload();  // which takes it off the list
}

// A window-sized layer with a little paint on it then costs only what is painted.
void Texture::measureRawInk(int firstRow, int endRow) {
    if (format_ == PixelFormat::RGBA8888) {
        const Rect ink = inkOf(reinterpret_cast<const Color*>(rawPixels_.data()), width_, firstRow, endRow);
        // The region only grows: rows that updateRows() wipes clear stay in it until setPixels()
        // starts afresh.
        inked_ = united(inked_, ink);
    } else {
        inked_ = {0, 0, float(width_), float(height_)};
    }
}

bool Texture::setPixels(const void* pixels, PixelFormat format, int width, int height) {
    if (!pixels || bytesPerPixel(format) == 0 || width <= 0 || height <= 0) return false;
    // Past the check, everything the texture was before has to go, a pending decode included, or
    // settle() would later put the old picture back. Without a GL name the next bind() uploads in
    // the new size and format.
    unsend();
    decoding_ = nullptr;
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
    // With no raw pixels to patch, as after load(), the whole picture is taken over, and bind()
    // will upload all of it.
    if (rawPixels_.empty()) {
        setPixels(pixels, format_, width_, height_);
        return;
    }
    // Rows outside the picture are cut off: 5 rows from row -3 leave rows 0 and 1.
    const int first = std::max(firstRow, 0);
    const int end = std::min(firstRow + rowCount, height_);
    if (first >= end) return;
    // The source holds the whole picture, so one offset serves both sides. With 100 pixels of 2
    // bytes the stride is 200, and row 3 starts at byte 600.
    const size_t stride = size_t(width_) * bytesPerPixel(format_);
    std::memcpy(&rawPixels_[first * stride], static_cast<const uint8_t*>(pixels) + first * stride,
                (end - first) * stride);
    measureRawInk(first, end);
    // One range covers all stale rows: 10 to 19 and then 50 to 59 make 10 to 59. An empty range
    // starts at 0, which min would keep, so in that case first is taken alone.
    firstStaleRow_ = firstStaleRow_ < endOfStaleRows_ ? std::min(firstStaleRow_, first) : first;
    endOfStaleRows_ = std::max(endOfStaleRows_, end);
}

Texture* Texture::halved() {
    settle();
    // Made once and kept. Sides under 16 give null, so no half is smaller than 8 by 8; raw pixels
    // leave image_ empty and fail the same test.
    if (!halved_ && image_.width >= 16 && image_.height >= 16) halved_ = make<Texture>(halve(image_));
    return halved_;
}

void Texture::upload() {
    settle();
    const GlLayout layout = layoutOf(format_);
    glName_ = GlName::newTexture();
    const void* pixels =
        rawPixels_.empty() ? static_cast<const void*>(image_.pixels.data()) : rawPixels_.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout.format), width_, height_, 0, layout.format, layout.type,
                 pixels);
    unsend();
}

void Texture::bind() {
    const GlLayout layout = layoutOf(format_);
    // After the context is lost the name is no longer live, and the picture is sent again from
    // memory.
    if (!glName_.isLive()) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, glName_.id());
        if (firstStaleRow_ < endOfStaleRows_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width_, endOfStaleRows_ - firstStaleRow_,
                            layout.format, layout.type,
                            &rawPixels_[size_t(firstStaleRow_) * width_ * layout.bytes]);
        }
    }
    // A full upload has carried the stale rows too, so both branches end with none.
    firstStaleRow_ = endOfStaleRows_ = 0;
}

}  // namespace engine
