#include "engine/render/Image.h"

#include <png.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kLargestSide = 4096;

struct PngFile : png_image {
    PngFile() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngFile() { png_image_free(this); }
};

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

bool Image::savePng(const std::string& path) const {
    std::vector<uint8_t> rgb(pixels.size() * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        rgb[3 * i] = pixels[i].r;
        rgb[3 * i + 1] = pixels[i].g;
        rgb[3 * i + 2] = pixels[i].b;
    }
    PngFile png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // The player is waiting.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        logError("can't encode %s: %s", path.c_str(), png.message);
        return false;
    }
    bytes.resize(size);
    return writeFileAtomically(path, bytes);
}

}  // namespace engine
