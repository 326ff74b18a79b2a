/*
 * Converts between PNG files, which hold plain colours, and images in memory, whose colours are
 * premultiplied. Both reading paths start with beginReading(), which checks the format and size
 * before any pixels are allocated. readPngHeader() then walks the checksums without decoding,
 * whereas decodePng() decodes and leaves finding damage to libpng. Failures travel as text in the
 * result, and load() is the one that reports them.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kLargestSide = 4096;

// Ties libpng's cleanup to scope, so that early returns release what reading has allocated.
struct PngFile : png_image {
    PngFile() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngFile() { png_image_free(this); }
};

/// PNG files hold colours as they are, not multiplied by their alpha.
Color unmultiplied(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    // Adding half the alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128
    // = 128. The limit matters for channels brighter than their alpha, as additive drawing can
    // leave them.
    const auto full = [&](uint8_t channel) {
        return uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
}

/// Reads the header; false, with the reason in the message, for a file that is no PNG or too large.
bool beginReading(PngFile& png, const std::string& bytes) {
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    if (png.width <= kLargestSide && png.height <= kLargestSide) return true;
    // An empty message is how problemOf() tells "too large" from libpng's own complaints.
    png.message[0] = 0;
    return false;
}

uint32_t bigEndianAt(const std::string& bytes, size_t at) {
    // Without the cast to uint8_t, a byte from 0x80 up could be sign-extended and spoil the higher
    // bits.
    const auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// True for a whole chain of chunks with sound checksums, from the signature to the end marker. A file cut
/// short or garbled is found so without decoding it.
bool isWholePng(const std::string& bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kFraming = 12;  // length, type and checksum
    for (size_t at = kSignature; at + kFraming <= bytes.size();) {
        const size_t length = bigEndianAt(bytes, at);
        // Compared by subtraction, which the loop condition keeps from going below zero.
        if (length > bytes.size() - at - kFraming) return false;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The checksum covers type and data but not the length. A first chunk at 8 with 13 bytes
        // of data has 17 bytes checked from 12, its checksum at 29, and the next chunk at 33.
        if (crc32(0, typeAndData, uInt(4 + length)) != bigEndianAt(bytes, at + 8 + length)) return false;
        if (std::memcmp(typeAndData, "IEND", 4) == 0) return true;
        at += kFraming + length;
    }
    return false;
}

std::string problemOf(const PngFile& png) {
    return std::string("not a usable picture: ") + (png.message[0] ? png.message : "too large");
}

}  // namespace

Image::Header Image::readPngHeader(const std::string& bytes) {
    PngFile png;
    if (!beginReading(png, bytes)) return {0, 0, problemOf(png)};
    if (!isWholePng(bytes)) return {0, 0, "not a usable picture: damaged"};
    return {int(png.width), int(png.height), {}};
}

Image::Decoded Image::decodePng(const std::string& bytes) {
    PngFile png;
    if (beginReading(png, bytes)) {
        // The format has to be set between the two reading calls, as it decides the layout that is
        // written into the pixels.
        png.format = PNG_FORMAT_RGBA;
        Image image(int(png.width), int(png.height));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
            for (Color& pixel : image.pixels) {
                if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
            }
            return {std::move(image), {}};
        }
    }
    return {std::nullopt, problemOf(png)};
}

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<std::string> bytes = files().readAsset(file);
    if (!bytes) return std::nullopt;
    Decoded decoded = decodePng(*bytes);
    if (!decoded.image) reportMissing(file, decoded.problem);
    return std::move(decoded.image);
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    const bool keepsAlpha = alpha == Alpha::Kept;
    const size_t channelCount = keepsAlpha ? 4 : 3;
    std::vector<uint8_t> channels(pixels.size() * channelCount);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Without alpha, the premultiplied colours are written as they are, which equals the
        // picture over black.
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
    // An upper bound for the buffer. The write call replaces it with the length really used, to
    // which the string is then cut.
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
