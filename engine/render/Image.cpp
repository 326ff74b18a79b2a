#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kLargestSide = 4096;

struct PngFile : png_image {
    PngFile() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngFile() { png_image_free(this); }
};

/// PNG files hold colours as they are, not multiplied by their alpha.
Color unmultiplied(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    const auto full = [&](uint8_t channel) {
        return uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
}

}  // namespace

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<std::string> bytes = files().readAsset(file);
    if (!bytes) return std::nullopt;

    PngFile png;
    if (png_image_begin_read_from_memory(&png, bytes->data(), bytes->size()) && png.width <= kLargestSide &&
        png.height <= kLargestSide) {
        png.format = PNG_FORMAT_RGBA;
        Image image(int(png.width), int(png.height));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
            for (Color& pixel : image.pixels) {
                if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
            }
            return image;
        }
    }
    reportMissing(file, std::string("not a usable picture: ") + (png.message[0] ? png.message : "too large"));
    return std::nullopt;
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    const bool keepsAlpha = alpha == Alpha::Kept;
    const size_t channelCount = keepsAlpha ? 4 : 3;
    std::vector<uint8_t> channels(pixels.size() * channelCount);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color pixel = keepsAlpha ? unmultiplied(pixels[i]) : pixels[i];
        uint8_t* out = &channels[i * channelCount];
        out[0] = pixel.r, out[1] = pixel.g, out[2] = pixel.b;
        if (keepsAlpha) out[3] = pixel.a;
    }
    PngFile png;
    png.width = width;
    png.height = height;
    png.format = keepsAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // The player is waiting.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, channels.data(), 0, nullptr)) {
        logError("can't encode %s: %s", path.c_str(), png.message);
        return false;
    }
    bytes.resize(size);
    return writeFileAtomically(path, bytes);
}

}  // namespace engine
