/*
 * Writes pixels into a texture's own bytes and checks both what reads back and what reaches the
 * window. Writing and drawing are separate steps: fill, setPixelAt and copy change only the bytes,
 * and apply brings the change to the screen. Pixel coordinates count y from the top, the window
 * from the bottom. Bad coordinates and bad data have to be refused without changing anything.
 */
#include "levels/makeover/makeup/Texture2DMutable.h"

#include "support/OnStage.h"

namespace mira {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class MutableTexture : public OnStage {
protected:
    static Ref<Texture2DMutable> blank(PixelFormat format, int width = 15, int height = 9) {
        const Ref<Texture2DMutable> texture = make<Texture2DMutable>();
        // The odd width is useful: 15 two-byte pixels make rows of 30 bytes, which does not fit
        // GL's default row alignment of 4.
        const Texture2DMutable::Bytes zeros(size_t(width * height * bytesPerPixel(format)));
        EXPECT_TRUE(texture->initWithData(zeros, format, width, height));
        return texture;
    }

    /// Alone on the black window, with its lower left corner at the origin.
    void display(Ref<Texture> texture) {
        scene->removeAllChildren();
        scene->addChild(make<Sprite>(std::move(texture)))->setAnchor({0, 0});
    }
};

TEST_F(MutableTexture, EachFormatKeepsWhatItHasBitsFor) {
    // Four bits are repeated to fill the byte, so 0x12 becomes 0x11; five bits are only shifted
    // back, so it becomes 0x10. The single alpha bit turns 0x78 into 0xff, and A8 keeps alpha
    // alone and reads as white.
    const std::pair<PixelFormat, Color> readBack[] = {
        {PixelFormat::RGBA8888, {0x12, 0x34, 0x56, 0x78}}, {PixelFormat::RGBA4444, {0x11, 0x33, 0x55, 0x77}},
        {PixelFormat::RGB5A1, {0x10, 0x30, 0x50, 0xff}},   {PixelFormat::RGB565, {0x10, 0x34, 0x50, 0xff}},
        {PixelFormat::A8, {0xff, 0xff, 0xff, 0x78}},
    };
    for (const auto& [format, expected] : readBack) {
        const Ref<Texture2DMutable> texture = blank(format);
        const Color untouched = texture->pixelAt({11, 3});
        // Fractions are cut off, so this writes pixel (10, 3) and leaves its neighbour alone.
        EXPECT_TRUE(texture->setPixelAt({10.9f, 3.2f}, {0x12, 0x34, 0x56, 0x78}));
        EXPECT_EQ(texture->pixelAt({10, 3}), expected);
        EXPECT_EQ(texture->pixelAt({11, 3}), untouched);
    }
}

TEST_F(MutableTexture, WhatIsWrittenIsDrawnOnceItIsApplied) {
    using enum PixelFormat;
    for (const PixelFormat format : {RGBA8888, RGBA4444, RGB5A1, RGB565}) {
        const Ref<Texture2DMutable> texture = blank(format);
        display(texture);
        texture->fill(kRed);
        EXPECT_EQ(pixelAt({4, 4}), kBlack);
        texture->apply();
        EXPECT_EQ(pixelAt({4, 4}), kRed);

        texture->setPixelAt({14, 0}, kBlue);
        texture->apply();
        // Row 0 is the top of a texture 9 high, so it is drawn at y 8.
        EXPECT_EQ(pixelAt({14, 8}), kBlue);
        EXPECT_EQ(pixelAt({14, 7}), kRed);
    }
}

TEST_F(MutableTexture, NothingOutsideItsBufferIsTouched) {
    const Ref<Texture2DMutable> texture = blank(PixelFormat::RGBA8888);
    texture->fill(kRed);
    const Texture2DMutable::Bytes before = texture->getTexData();
    // One past each edge, then the awkward cases: -0.5 would become row 0 if it were simply cut
    // off, and NaN fails every comparison.
    for (const Vec2 point : {Vec2{15, 0}, Vec2{0, 9}, Vec2{0, -0.5f}, Vec2{-1, 0}, Vec2{NAN, 0}}) {
        EXPECT_FALSE(texture->setPixelAt(point, kBlue));
        EXPECT_EQ(texture->pixelAt(point), kTransparent);
    }
    // The old bytes are handed back. The new buffer holds two pixels, so (14, 8), at byte 536,
    // must now be refused.
    EXPECT_EQ(texture->setTexData(Texture2DMutable::keepData(before.data(), 8)), before);
    EXPECT_FALSE(texture->setPixelAt({14, 8}, kBlue));

    const Ref<Texture2DMutable> empty = make<Texture2DMutable>();
    // 16 by 9 pixels need 576 bytes, and only 540 are given.
    EXPECT_FALSE(empty->initWithData(before, PixelFormat::RGBA8888, 16, 9));
    EXPECT_FALSE(empty->initWithData(before, PixelFormat::None, 15, 9));
    EXPECT_FALSE(empty->setPixelAt({0, 0}, kBlue));
    EXPECT_FALSE(empty->copy());
}

TEST_F(MutableTexture, CopiesLiveTheirOwnLives) {
    const Ref<Texture2DMutable> texture = blank(PixelFormat::RGBA8888);
    texture->fill(kRed);
    const Ref<Texture2DMutable> twin = texture->copy();
    display(texture->copyMutable(false));

    const Ref<Texture2DMutable> patch = blank(PixelFormat::RGBA4444, 2, 9);
    patch->fill(kBlue);
    texture->copy(*patch, {5, 0});
    texture->apply();
    EXPECT_EQ(texture->pixelAt({4, 0}), kRed);
    EXPECT_EQ(texture->pixelAt({6, 0}), kBlue);
    // The patch fills columns 5 and 6. Column 4 keeps its red, but the row beyond the patch is
    // cleared.
    EXPECT_EQ(texture->pixelAt({7, 0}), kTransparent);
    EXPECT_EQ(twin->pixelAt({6, 0}), kRed);
    // The displayed copy has bytes of its own, so it stays red after the original is applied.
    EXPECT_EQ(pixelAt({6, 4}), kRed);
}

}  // namespace
}  // namespace mira
