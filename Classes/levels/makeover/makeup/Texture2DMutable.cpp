/*
 * Keeps a texture's pixels in a byte buffer, so that they can be read and changed singly and
 * uploaded later. A point is checked by holds(), turned into a byte offset by offsetOf(), and
 * translated between Color and the stored format by decode() and encode(). Writes widen a range of
 * changed rows, which apply() uploads and then empties.
 */
#include "levels/makeover/makeup/Texture2DMutable.h"

#include <algorithm>
#include <cstring>

namespace mira {
namespace {

/// The top `bits` of a channel, moved to their place in a 16-bit pixel.
constexpr int packed(uint8_t channel, int bits, int shift) { return channel >> (8 - bits) << shift; }
/// The reverse, with the low bits left at 0.
constexpr uint8_t unpacked(uint16_t word, int bits, int shift) {
    // The cast drops the channels that lie above this one. In RGB565 the word 0xFFE0 gives green
    // as 0x7FF << 2 = 0x1FFC, cut to 0xFC, or 252.
    return uint8_t(word >> shift << (8 - bits));
}
// Filling both halves with the nibble spreads 0 to 15 over 0 to 255: 0xA becomes 0xAA, and 0xF
// becomes 255 where a plain shift would stop at 240.
constexpr uint8_t repeatedNibble(uint16_t word, int shift) { return uint8_t((word >> shift & 0xf) * 0x11); }

uint16_t loadWord(const uint8_t* pixel) {
    uint16_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

void storeWord(uint8_t* pixel, int bits) {
    const auto word = uint16_t(bits);
    std::memcpy(pixel, &word, sizeof word);
}

Color decode(PixelFormat format, const uint8_t* pixel) {
    // A one-byte format must not load a word, or its last pixel would be read past the end of the
    // buffer.
    const uint16_t word = bytesPerPixel(format) == sizeof word ? loadWord(pixel) : 0;
    switch (format) {
        case PixelFormat::RGBA8888: return {pixel[0], pixel[1], pixel[2], pixel[3]};
        case PixelFormat::RGBA4444:
            return {repeatedNibble(word, 12), repeatedNibble(word, 8), repeatedNibble(word, 4),
                    repeatedNibble(word, 0)};
        case PixelFormat::RGB5A1:
            return {unpacked(word, 5, 11), unpacked(word, 5, 6), unpacked(word, 5, 1),
                    uint8_t(word & 1 ? 255 : 0)};
        case PixelFormat::RGB565: return {unpacked(word, 5, 11), unpacked(word, 6, 5), unpacked(word, 5, 0)};
        case PixelFormat::A8: return kWhite.withAlpha(*pixel);
        case PixelFormat::None: break;
    }
    return kTransparent;
}

void encode(PixelFormat format, Color colour, uint8_t* pixel) {
    const auto [r, g, b, a] = colour;
    switch (format) {
        case PixelFormat::RGBA8888: std::memcpy(pixel, &colour, sizeof colour); break;
        case PixelFormat::RGBA4444:
            return storeWord(pixel, packed(r, 4, 12) | packed(g, 4, 8) | packed(b, 4, 4) | packed(a, 4, 0));
        case PixelFormat::RGB5A1:
            // One bit is left for alpha, so anything but 0 becomes opaque: an alpha of 1 is read
            // back as 255.
            return storeWord(pixel, packed(r, 5, 11) | packed(g, 5, 6) | packed(b, 5, 1) | int(a != 0));
        case PixelFormat::RGB565:
            return storeWord(pixel, packed(r, 5, 11) | packed(g, 6, 5) | packed(b, 5, 0));
        case PixelFormat::A8: *pixel = a; break;
        case PixelFormat::None: break;
    }
}

size_t bytesOf(PixelFormat format, int width, int height) {
    return size_t(width) * size_t(height) * size_t(bytesPerPixel(format));
}

template <class Visit>
void forEachPoint(const Texture& texture, Visit visit) {
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) visit(Vec2{float(x), float(y)});
    }
}

}  // namespace

bool Texture2DMutable::initWithData(Bytes data, PixelFormat format, int pixelsWide, int pixelsHigh) {
    // setPixels() gets a bare pointer and no length, so the size has to be checked first. A longer
    // buffer passes.
    if (data.size() < bytesOf(format, pixelsWide, pixelsHigh)) return false;
    if (!setPixels(data.data(), format, pixelsWide, pixelsHigh)) return false;
    pixels_ = std::move(data);
    Reset_PixelFormat();
    return true;
}

bool Texture2DMutable::holdsPicture() const {
    // Compared afresh at each call, because setTexData() takes a buffer of whatever length.
    return pixelBytes_ > 0 && pixels_.size() >= size_t(width()) * size_t(height()) * pixelBytes_;
}

bool Texture2DMutable::holds(Vec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x < size().width && point.y < size().height &&
           holdsPicture();
}

size_t Texture2DMutable::offsetOf(Vec2 point) const {
    // Fractions are cut off, so (2.7, 1.2) means pixel (2, 1); with a width of 4 and 4 bytes a
    // pixel it starts at (1 * 4 + 2) * 4 = 24. The point must have passed holds().
    return (size_t(point.y) * size_t(width()) + size_t(point.x)) * pixelBytes_;
}

Color Texture2DMutable::pixelAt(Vec2 point) const {
    return holds(point) ? decode(format(), &pixels_[offsetOf(point)]) : kTransparent;
}

bool Texture2DMutable::setPixelAt(Vec2 point, Color colour) {
    if (!holds(point)) return false;
    encode(format(), colour, &pixels_[offsetOf(point)]);
    markChanged(int(point.y), int(point.y) + 1);
    return true;
}

void Texture2DMutable::markChanged(int firstRow, int endRow) {
    // An end of 0 means that nothing is pending; the old first row is then ignored, or the range
    // would start at row 0. Changing row 40 and then row 12 gives 12 to 41, end excluded.
    firstChangedRow_ = endOfChangedRows_ > 0 ? std::min(firstChangedRow_, firstRow) : firstRow;
    endOfChangedRows_ = std::max(endOfChangedRows_, endRow);
}

void Texture2DMutable::fill(Color colour) {
    forEachPoint(*this, [&](Vec2 point) { setPixelAt(point, colour); });
}

void Texture2DMutable::copy(const Texture2DMutable& source, Vec2 offset) {
    // Points shifted off this texture are refused by setPixelAt(). Where the source is smaller,
    // pixelAt() yields transparent, which overwrites what was here.
    forEachPoint(*this, [&](Vec2 point) { setPixelAt(point + offset, source.pixelAt(point)); });
}

// A stroke touches a few dozen rows of a thousand, so only the rows that changed travel.
void Texture2DMutable::apply() {
    if (pixels_.empty()) return;
    if (!holdsPicture()) return logAssertion("NSInternalInconsistencyException");
    updateRows(pixels_.data(), firstChangedRow_, endOfChangedRows_ - firstChangedRow_);
    firstChangedRow_ = endOfChangedRows_ = 0;
}

void Texture2DMutable::restore() { logAssertion("Restoring a mutable texture was disabled by the user"); }

Ref<Texture2DMutable> Texture2DMutable::copy() const {
    const Ref<Texture2DMutable> twin = make<Texture2DMutable>();
    // Built from the buffer, so the twin also has the changes that apply() hasn't sent yet.
    return twin->initWithData(pixels_, format(), width(), height()) ? twin : nullptr;
}

Ref<Texture> Texture2DMutable::copyMutable(bool isMutable) const {
    if (isMutable) return copy();
    const Ref<Texture> plain = make<Texture>();
    return holdsPicture() && plain->setPixels(pixels_.data(), format(), width(), height()) ? plain : nullptr;
}

Texture2DMutable::Bytes Texture2DMutable::setTexData(Bytes data) {
    // Nothing tells which pixels differ, so all rows count as changed.
    markChanged(0, height());
    return std::exchange(pixels_, std::move(data));
}

Texture2DMutable::Bytes Texture2DMutable::keepData(const void* data, size_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    return {bytes, bytes + length};
}

}  // namespace mira
