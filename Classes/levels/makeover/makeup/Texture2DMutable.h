// A texture whose pixels the game can read and write one by one. What is drawn changes at the next apply().
#pragma once

#include <vector>

#include "shell/Common/Prelude.h"

namespace mira {

class Texture2DMutable : public Texture {
public:
    /// Pixels in the texture's format, row after row.
    using Bytes = std::vector<uint8_t>;

    /// Takes the buffer over. False, and nothing is kept, when it doesn't hold such a picture.
    bool initWithData(Bytes data, PixelFormat format, int pixelsWide, int pixelsHigh);

    /// Transparent outside the texture.
    Color pixelAt(Vec2 point) const;
    /// False when the point lies outside.
    bool setPixelAt(Vec2 point, Color colour);
    void fill(Color colour);
    /// Lays as much of `source` as this texture measures over it, shifted by `offset`.
    void copy(const Texture2DMutable& source, Vec2 offset);
    void apply();
    /// No earlier state is kept, so this only complains.
    void restore();

    Ref<Texture2DMutable> copy() const;
    /// Null for a texture without pixels.
    Ref<Texture> copyMutable(bool isMutable) const;

    const Bytes& getTexData() const { return pixels_; }
    /// Hands back the buffer that it replaces.
    Bytes setTexData(Bytes data);
    /// A buffer for initWithData(), for a caller who wants to keep its own.
    static Bytes keepData(const void* data, size_t length);
    /// Buffers free themselves, and the size is fixed: neither of these has anything to do.
    static void releaseData(const Bytes& /*data*/) {}
    void Reset_Size() {}
    void Reset_PixelFormat() { pixelBytes_ = size_t(bytesPerPixel(format())); }

private:
    bool holdsPicture() const;
    bool holds(Vec2 point) const;
    size_t offsetOf(Vec2 point) const;
    void markChanged(int firstRow, int endRow);

    Bytes pixels_;
    size_t pixelBytes_ = 0;
    int firstChangedRow_ = 0;
    int endOfChangedRows_ = 0;
};

}  // namespace mira
