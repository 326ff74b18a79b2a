/*
 * Paints on a makeover layer with simulated strokes and reads back the pixels. Each test gives the
 * layer one or more pictures, strokes with a tool through the dispatcher, and then checks the
 * window, a single layer or a saved file. Window points count y from the bottom while image rows
 * count from the top, so the tests flip y when they compare the two. Whether a stroke paints
 * depends on the tool, on a picture having been created for it, and on the shared
 * which_levelFor_draw.
 */
#include "levels/makeover/makeup/DrawMakeover.h"

#include "support/OnStage.h"

namespace mira {
namespace {

using enum PaintTool;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr float kBrushRadius = 32;
constexpr Vec2 kMiddle{300, 600};

Image filled(Color colour, int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, colour);
    return image;
}

Ref<Sprite> patch(Color colour, int width = 200, int height = 200) {
    return make<Sprite>(make<Texture>(filled(colour, width, height)));
}

class Painting : public OnStage {
protected:
    // Some tests switch the mode, so each one starts again from Features.
    Painting() { which_levelFor_draw = PaintMode::Features; }

    void stroke(PaintTool tool, Vec2 from, Vec2 to) {
        // The tool has to be chosen before the touch begins.
        paint->Draw_Tool = tool;
        dispatcher().touchDown(from);
        dispatcher().touchMove(to);
        dispatcher().touchUp(to);
        step(3);
    }
    // The move of two points is needed: a touch that moves by only one paints nothing.
    void dab(PaintTool tool, Vec2 point) { stroke(tool, point, point + Vec2{2, 0}); }

    std::string shadeFile(const std::string& name, Color colour) {
        const std::string path = files().writableFolder() + name;
        EXPECT_TRUE(filled(colour, 200, 200).savePng(path));
        return path;
    }

    // Draws one layer alone into an empty image, so its own alpha can be read even where other
    // layers cover it.
    Image drawn(PaintTool tool) { return RenderTexture(kWindow).capture(*paint->layerOf(tool)); }

    Ref<DrawMakeover> paint = scene->addChild(DrawMakeover::create());
};

TEST(Brush, OnlyBrightPixelsPaint) {
    Image picture(3, 6);
    picture.at(0, 2) = {25, 25, 25, 255};
    // One channel above 25 is enough, even at alpha 0, while 25 in all three is not.
    picture.at(1, 2) = {26, 0, 0, 0};
    picture.at(1, 3) = {0, 0, 200, 255};
    const BrushMask mask = brushMaskOf(picture);
    // One entry for each column: the painted rows 2 and 3 of the middle column give start 2 and
    // length 2, and a column without paint gives -1 and 0.
    EXPECT_THAT(mask, testing::ElementsAre(testing::FieldsAre(-1, 0), testing::FieldsAre(2, 2),
                                           testing::FieldsAre(-1, 0)));
}

TEST_F(Painting, APictureShowsUprightAndCentredWhereItWasPut) {
    // Centred on (300, 600), a 20 by 10 picture covers x 290 to 309 and y 595 to 604, so its top
    // left pixel lands on (290, 604).
    Image picture = filled(kRed, 20, 10);
    picture.at(0, 0) = kBlue;
    paint->create_Lips(make<Sprite>(make<Texture>(picture)), kMiddle, true);

    // The buffer is read with window coordinates here, y upwards, unlike a plain Image.
    EXPECT_EQ(Lips_Buffer.at(290, 604), kBlue);
    EXPECT_EQ(pixelAt({290, 604}), kBlue);
    EXPECT_EQ(pixelAt({309, 595}), kRed);
    EXPECT_EQ(pixelAt({310, 595}), kBlack);
    EXPECT_EQ(pixelAt({309, 594}), kBlack);
}

TEST_F(Painting, AStrokeChangesItsFeatureAlongItsPathAndNothingElse) {
    paint->create_Lips(patch(kBlue), kMiddle, true);
    paint->create_Blush(patch(kRed), kMiddle);
    // Shifts the paint from the finger: a touch at (90, 410) paints at (100, 600).
    paint->BlushDrawAdjustment(10, 190);
    const Image lipsBefore = drawn(Lips);

    stroke(Blush, {90, 410}, {340, 410});  // The paint runs from outside the picture to (350, 600).

    const Image blush = drawn(Blush);
    for (int x = 0; x < blush.width; ++x) {
        for (int y = 0; y < blush.height; ++y) {
            const Vec2 point{float(x) + 0.5f, float(y) + 0.5f};
            // Distance to the nearest point of the painted segment, which gives the stroke its
            // round ends.
            const float offPath = distance(point, {std::clamp(point.x, 100.0f, 350.0f), 600});
            // Skips the ring from 28 to 36 points, where the brush's edge in whole pixels may fall
            // either way.
            if (std::abs(offPath - kBrushRadius) < 4) continue;
            const bool isPainted =
                offPath < kBrushRadius && Rect::around(kMiddle, {200, 200}).contains(point);
            // The patch spans x 200 to 400, so a pixel at x 150 stays transparent although the
            // stroke passes over it.
            ASSERT_EQ(blush.at(x, blush.height - 1 - y), isPainted ? kRed : kTransparent) << x << ", " << y;
        }
    }
    // The lips lie under the same stroke, so a tool that painted more than its own layer would be
    // caught here.
    EXPECT_TRUE(drawn(Lips).pixels == lipsBefore.pixels);
}

TEST_F(Painting, StrokesAtAndBeyondTheEdgesPaintWhatLiesInside) {
    paint->create_Blush(patch(kRed, 768, 1024), kWindowCentre);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{767, 0}, Vec2{0, 1023}, Vec2{767, 1023}}) {
        // For the corner (0, 0) and the centre (384, 512) the stroke starts at (-1536, -2048) and
        // ends just inside, at (38.4, 51.2).
        const Vec2 outward = (corner - kWindowCentre) * 4;
        stroke(Blush, corner + outward, corner - outward / 40);
        EXPECT_EQ(pixelAt(corner), kRed);
    }
    // No stroke comes near these edge points. They would turn red if outside points were pulled to
    // the border and painted there.
    EXPECT_EQ(pixelAt({0, 500}), kBlack);
    EXPECT_EQ(pixelAt({384, 1023}), kBlack);
}

TEST_F(Painting, NothingIsPaintedWithoutAToolALayerAModeAndAMove) {
    paint->create_Blush(patch(kRed), kMiddle);
    // The blush picture exists, but none of these tools has a picture of its own here.
    for (const PaintTool tool : {None, Unchosen, Lips, CreamMask}) dab(tool, kMiddle);
    stroke(Blush, kMiddle, kMiddle + Vec2{1, 0});
    // Features are not painted in Masks mode, and Mask has no picture to paint.
    for (const PaintMode mode : {PaintMode::Off, PaintMode::Masks}) {
        which_levelFor_draw = mode;
        dab(Blush, kMiddle);
        dab(Mask, kMiddle);
    }
    // Calls on layers that were never created must pass without effect.
    paint->Clear_Lips();
    paint->Fill_Mask();
    paint->FadeOut_GreenMask();
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
}

TEST_F(Painting, ANewShadeShowsOnlyWherePaintedAndOneIsTakenEachSecond) {
    paint->create_Lips(patch(kWhite), kMiddle, true);
    const std::string blue = shadeFile("blue.png", kBlue);
    paint->Change_Lips(shadeFile("red.png", kRed));
    EXPECT_EQ(pixelAt(kMiddle), kWhite);

    // The second has not passed, so this change is ignored and the dab still paints red.
    run(0.9f);
    paint->Change_Lips(blue);
    dab(Lips, kMiddle);
    EXPECT_EQ(pixelAt(kMiddle), kRed);

    run(0.1f);
    paint->Change_Lips(blue);
    dab(Lips, kMiddle + Vec2{60, 0});
    // The blue dab is 60 points away, beyond the brush radius of 32, so what was painted red
    // earlier must stay red.
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    EXPECT_EQ(pixelAt(kMiddle + Vec2{60, 0}), kBlue);
}

TEST_F(Painting, ClearingBringsBackAFirstPictureOrNothing) {
    paint->create_EyeBrow(patch(kBlue), kMiddle, false);
    paint->create_EyeShadow(patch(kRed), kMiddle);
    // Neither picture shows yet: the brow was created with false, and the shadow waits to be
    // painted.
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    dab(EyeShadow, kMiddle);
    // Clearing brings the blue brow back, but the painted shadow lies over it until it is cleared
    // too.
    paint->Clear_EyeBrow();
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    paint->Clear_EyeShadow();
    EXPECT_EQ(pixelAt(kMiddle), kBlue);
}

TEST_F(Painting, MasksAreRubbedOffAndCreamIsRubbedOn) {
    which_levelFor_draw = PaintMode::Masks;
    paint->create_Blackag(patch(kBlue), kMiddle);
    paint->create_CreamMask(patch(kWhite), kMiddle);
    // Beyond the reach of the strokes, 20 + 32 = 52 points, but still inside the patch, which
    // extends 100 to each side.
    const Vec2 aside = kMiddle + Vec2{80, 0};

    stroke(Blackag, kMiddle - Vec2{20, 5}, kMiddle + Vec2{20, 5});
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    EXPECT_EQ(pixelAt(aside), kBlue);
    stroke(CreamMask, kMiddle - Vec2{20, 5}, kMiddle + Vec2{20, 5});
    EXPECT_EQ(pixelAt(kMiddle), kWhite);
    EXPECT_EQ(pixelAt(aside), kBlue);

    paint->Fill_CreamMask();
    EXPECT_EQ(pixelAt(aside), kWhite);
    paint->Clear_CreamMask();
    paint->Clear_Blackag();
    EXPECT_EQ(pixelAt(aside), kBlack);
}

TEST_F(Painting, TheGreenMaskFadesAwayAndCanBeFilledAgain) {
    paint->create_GreenMask(patch(kRed), kMiddle);
    paint->Fill_GreenMask();
    paint->FadeOut_GreenMask();
    run(0.4f);
    // An even fade over 0.6 seconds would be down to 85 by now; this one is still above 200 and
    // yet gone at 0.6.
    EXPECT_THAT(pixelAt(kMiddle).r, testing::AllOf(testing::Gt(200), testing::Lt(220)));
    run(0.2f);
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    paint->Fill_GreenMask();
    EXPECT_EQ(pixelAt(kMiddle), kRed);
}

TEST_F(Painting, AScreenshotSavesEachLayerWithItsAlpha) {
    constexpr Color kVeil{64, 0, 32, 128};
    paint->create_EyeLiner(patch(kVeil), kMiddle, true);
    paint->Take_ScreenShot();
    const std::optional<Image> photo = Image::load(files().writableFolder() + "Makeup_Photo_EyeLiner.png");
    ASSERT_TRUE(photo);
    // Row 0 is the top of the saved picture, so y 600 is row 423. Row 600 lies below the patch and
    // would hold the veil if the file were upside down.
    EXPECT_EQ(photo->at(300, 1023 - 600), kVeil);
    EXPECT_EQ(photo->at(300, 600), kTransparent);
}

}  // namespace
}  // namespace mira
