// Drawing, judged by the pixels read back.
#include <zlib.h>

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "support/OnStage.h"

namespace mira {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// 100 x 100: red at the top left, green at the top right, blue below.
Image flagPicture() {
    Image image(100, 100);
    for (int row = 0; row < 100; ++row) {
        // Row 0 is the top of the picture, whereas in the window y grows upwards.
        for (int x = 0; x < 100; ++x) image.at(x, row) = row >= 50 ? kBlue : x < 50 ? kRed : kGreen;
    }
    return image;
}

Ref<Texture> flag() { return make<Texture>(flagPicture()); }

/// Garbles a PNG file's compressed pixels, but leaves its header whole and its checksums true.
std::string garbledPixels(std::string png) {
    const auto bigEndianAt = [&](size_t at) {
        uint32_t number = 0;
        // The cast keeps bytes from 0x80 up from being sign-extended and flooding the higher bits.
        for (size_t i = 0; i < 4; ++i) number = number << 8 | uint8_t(png[at + i]);
        return number;
    };
    const size_t type = png.find("IDAT");
    const uint32_t length = bigEndianAt(type - 4);
    // The data starts at type + 4. Its first two bytes, the zlib header, are spared, then every
    // third byte is changed.
    for (size_t i = type + 6; i < type + 4 + length; i += 3) png[i] = char(png[i] ^ 0x5a);
    uint32_t checksum = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(&png[type]), 4 + length));
    // Writes the lowest byte last in the file, as the format is big-endian.
    for (int i = 3; i >= 0; --i, checksum >>= 8) png[type + 4 + length + size_t(i)] = char(checksum & 0xff);
    return png;
}

class Drawing : public OnStage {
protected:
    // The sprites share the fixture's texture, which lets neighbours go into one draw call.
    Ref<Sprite> addFlag(Vec2 position, int z = 0) {
        const Ref<Sprite> sprite = scene->addChild(make<Sprite>(texture), z);
        sprite->setPosition(position);
        return sprite;
    }
    int drawCalls() {
        Canvas canvas = engine.compose();
        return renderer().render(canvas, kBlack);
    }

    // Made after the OnStage base is constructed, and anew for each test, so one that changes its
    // pixels does not affect the others.
    Ref<Texture> texture = flag();
};

TEST_F(Drawing, ASpriteIsUprightTurnsClockwiseAndMirrors) {
    const Ref<Sprite> sprite = addFlag({200, 200});
    // The flag covers 150 to 250 both ways, so this point lies in its top left quarter.
    EXPECT_EQ(pixelAt({175, 225}), kRed);
    EXPECT_EQ(pixelAt({175, 175}), kBlue);
    sprite->setRotation(90);
    // A clockwise quarter turn takes the red quarter from the top left to the top right.
    EXPECT_EQ(pixelAt({225, 225}), kRed);
    sprite->setRotation(0);
    sprite->setScaleX(-1);
    EXPECT_EQ(pixelAt({175, 225}), kGreen);
    // The box keeps a positive size although the scale is negative.
    EXPECT_EQ(sprite->boundingBox(), (Rect{150, 150, 100, 100}));
    sprite->setFlippedY(true);
    // Mirrored both ways, the lower left shows what was at the top right.
    EXPECT_EQ(pixelAt({175, 175}), kGreen);
    sprite->setScale(0.2f);
    // setScale() sets both axes and so undoes the mirroring, but the vertical flip stays: the
    // lower left of the flag, now 20 units wide, shows the red top left.
    EXPECT_EQ(pixelAt({195, 195}), kRed);
}

// A picture file is decoded on a worker, which the first frame that shows it waits for.
TEST_F(Drawing, APictureFileShowsAtOnceAndOneDamagedPastItsHeaderKeepsItsSizeAndShowsNothing) {
    const std::string whole = folder.path() + "flag.png";
    ASSERT_TRUE(flagPicture().savePng(whole));
    const std::string damaged = writeFile("damaged.png", garbledPixels(readFile(whole).value()));
    const Ref<Sprite> good = scene->addChild(make<Sprite>(whole));
    const Ref<Sprite> bad = scene->addChild(make<Sprite>(damaged));
    good->setPosition({200, 200});
    bad->setPosition({400, 200});
    // The size is known although the pixels cannot be decoded.
    EXPECT_EQ(bad->contentSize(), (Size{100, 100}));
    EXPECT_EQ(pixelAt({175, 225}), kRed);
    EXPECT_EQ(pixelAt({175, 175}), kBlue);
    // This point and the next lie within the damaged sprite's area, where a flag would show red
    // and blue.
    EXPECT_EQ(pixelAt({375, 225}), kBlack);
    EXPECT_EQ(pixelAt({375, 175}), kBlack);
    // Exactly one error, naming the damaged file: the whole one adds none.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(damaged)));
}

TEST_F(Drawing, APictureFilesPixelsAreThereWhenFirstAskedFor) {
    const std::string whole = folder.path() + "flag.png";
    ASSERT_TRUE(flagPicture().savePng(whole));
    const Image& image = Texture::load(whole)->image();
    // No frame has been drawn yet, so asking for the image must itself see to it that the pixels
    // are there.
    ASSERT_EQ(image.pixels.size(), 100u * 100u);
    EXPECT_EQ(image.at(75, 25), kGreen);
}

TEST_F(Drawing, ChildrenDrawByZOrderAndDoNotInheritOpacity) {
    const Ref<ColorLayer> parent = scene->addChild(make<ColorLayer>(kRed));
    // A negative order puts the child behind its own parent.
    const Ref<ColorLayer> child = parent->addChild(make<ColorLayer>(kGreen), -1);
    EXPECT_EQ(pixelAt({9, 9}), kRed);
    parent->setOpacity(51);
    // An opacity of 51 is 51 / 255 = 0.2: red gives 0.2 * 255 = 51, and the green behind it 0.8 *
    // 255 = 204. Had the child inherited the opacity, its green would be weaker.
    EXPECT_EQ(pixelAt({9, 9}), (Color{51, 204, 0}));
    child->setZOrder(0);
    EXPECT_EQ(pixelAt({9, 9}), kGreen);
    parent->addChild(make<ColorLayer>(kBlue));
    // Of two children with the same order, the one added later is in front.
    EXPECT_EQ(pixelAt({9, 9}), kBlue);
    child->setGlobalZOrder(1);
    // The global order outranks the order within the tree.
    EXPECT_EQ(pixelAt({9, 9}), kGreen);
}

TEST_F(Drawing, NeighboursShareADrawCallAndWhatCannotBeSeenCostsNone) {
    for (int i = 0; i < 20; ++i) addFlag({30.0f * float(i), 100});
    // Each of these has a texture of its own, so it could not join the flags' draw call.
    const auto addOther = [&] { return scene->addChild(make<Sprite>(flag())); };
    addOther()->setPosition(kParked);
    addOther()->setScale(0);
    addOther()->setOpacity(0);
    // Added after the unseen sprites: had one of them been drawn, it would have split the flags
    // into two calls.
    addFlag({100, 300});
    EXPECT_EQ(drawCalls(), 1);
    addOther();
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawing, AProgressTimerShowsItsPictureFromTheLeft) {
    const Ref<ProgressTimer> bar = scene->addChild(make<ProgressTimer>(""));
    bar->setTexture(texture);
    bar->setPosition({50, 50});
    // The bar spans 0 to 100, so at 60 percent it ends at x = 60: the point at 57 shows and the
    // one at 63 does not.
    bar->runAction(progressTo(0.1f, 60));
    run(0.1f);
    EXPECT_EQ(pixelAt({45, 75}), kRed);
    EXPECT_EQ(pixelAt({57, 75}), kGreen);
    EXPECT_EQ(pixelAt({63, 75}), kBlack);
}

TEST_F(Drawing, RawPixelsCanBeSentAgainByTheRowAndSurviveALostContext) {
    // A row of 99 two-byte pixels takes 198 bytes, which is no multiple of 4, the row alignment
    // that GL assumes by default. In RGB565, 0xf800 is full red and 0x07e0 full green.
    std::vector<uint16_t> pixels(99 * 100, 0xf800);
    ASSERT_TRUE(texture->setPixels(pixels.data(), PixelFormat::RGB565, 99, 100));
    addFlag({50, 50});
    EXPECT_EQ(pixelAt({50, 90}), kRed);
    std::ranges::fill(pixels, 0x07e0);
    // Starts above the picture, so the range has to be clipped. Height 90 in the window is about
    // row 10, which turns green; height 70 is about row 30 and stays red.
    texture->updateRows(pixels.data(), -5, 25);
    EXPECT_EQ(pixelAt({50, 90}), kGreen);

    context.reset();
    context = WindowlessContext::create(kWindow);
    // Must come before the next drawing, as the old names belong to the context that is gone. The
    // texture then has to be sent again with its updated rows.
    GlName::forgetAll();
    EXPECT_EQ(pixelAt({50, 90}), kGreen);
    EXPECT_EQ(pixelAt({50, 70}), kRed);
}

TEST_F(Drawing, ACustomShaderAndABlendFunctionApply) {
    scene->addChild(make<ColorLayer>(kBlue));
    const auto shading = make<Shading>(ShaderProgram::cached("swap", R"(
        precision mediump float; uniform sampler2D u_texture; uniform mat3 u_swap; varying vec2 v_texCoord;
        void main() { gl_FragColor = vec4(u_swap * texture2D(u_texture, v_texCoord).rgb, 1.0); })"));
    // GLSL reads a matrix column by column: red selects the first column, (0, 1, 0), and turns
    // green. Added to the blue layer this gives (0, 255, 255).
    shading->setUniform("u_swap", Shading::Matrix3{0, 1, 0, 0, 0, 1, 1, 0, 0});
    const Ref<Sprite> sprite = addFlag({50, 50});
    sprite->setShading(shading);
    sprite->setBlend(kAdditiveBlend);
    EXPECT_EQ(pixelAt({25, 75}), (Color{0, 255, 255}));
}

TEST_F(Drawing, ACaptureReadsBackTopRowFirstAndSavesAsPng) {
    const Image shot = RenderTexture({120, 100}).capture(*addFlag({50, 50}));
    EXPECT_EQ(shot.at(10, 10), kRed);
    // The flag ends at x = 100, and what nothing covers stays transparent.
    EXPECT_EQ(shot.at(110, 10), kTransparent);
    ASSERT_TRUE(shot.savePng(folder.path() + "shot.png"));
    EXPECT_EQ(Image::load(folder.path() + "shot.png").value().at(10, 90), kBlue);
    // Saving does not create the missing folder, but reports failure.
    EXPECT_FALSE(shot.savePng(folder.path() + "nowhere/shot.png"));
}

TEST_F(Drawing, ALabelWrapsAlignsAndShrinksToFit) {
    const Ref<Label> label = scene->addChild(make<Label>("Mira has a big day", kFont, 40));
    const Size line = label->contentSize();
    label->setDimensions({200, 0});
    // A height of 0 lets the label grow with its text, here to two lines.
    EXPECT_EQ(label->contentSize(), (Size{200, 2 * line.height}));

    label->setText("I");
    label->setColor(kRed);
    label->setAnchor({0, 0});
    label->setDimensions({200, 200});
    label->setAlignment(Align::Right, VerticalAlign::Bottom);
    // The box spans 0 to 200 from its lower left corner, so the single letter stands near its
    // right end, at the bottom.
    EXPECT_EQ(pixelAt({194, 22}), kRed);

    label->setText("Mira has a big day");
    label->setDimensions({});
    label->wrapText(2 * line.width);
    // The text fits in twice its width, so the size stays; half its width halves the size to 20.
    EXPECT_EQ(label->fontSize(), 40);
    label->wrapText(line.width / 2);
    EXPECT_EQ(label->fontSize(), 20);
}

TEST_F(Drawing, ParticlesShowAndTheirEmitterRemovesItselfWhenDone) {
    const Ref<ParticleSystem> burst =
        scene->addChild(make<ParticleSystem>(writeFile("burst.plist", R"(<plist><dict>
        <key>texture</key><string>Loading_Bgipad.png</string> <key>count</key><integer>12</integer>
        <key>duration</key><real>0.2</real> <key>speed</key><real>200</real> <key>angle</key><real>90</real>
        </dict></plist>)")));
    burst->setPosition({100, 100});
    burst->setRemoveWhenFinished(true);
    run(0.5f);
    // Emission ended after 0.2 seconds, so at 0.5 the particles are 0.3 to 0.5 seconds old. At a
    // speed of 200 straight up they are 60 to 100 units above the emitter, which leaves the
    // emitter's own place empty.
    EXPECT_EQ(burst->particleCount(), 12);
    EXPECT_NE(pixelAt({100, 180}), kBlack);
    EXPECT_EQ(pixelAt({100, 100}), kBlack);
    run(0.8f);
    // The reference held here keeps the emitter alive after its removal, so that it can still be
    // asked.
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(Drawing, AStreakTrailsTheFingerAndFades) {
    const Ref<MotionStreak> streak =
        scene->addChild(make<MotionStreak>(0.25f, 0, 10, kWhite, "Loading_Bgipad.png"));
    // The points are added with no frame run between them, so nothing has begun to fade at the
    // first checks.
    for (const float x : {100.0f, 200.0f, 300.0f}) streak->extendTo({x, 100});
    EXPECT_NE(pixelAt({250, 102}), kBlack);
    EXPECT_EQ(pixelAt({250, 110}), kBlack);
    // Longer than the streak's 0.25 seconds, so all of it is gone.
    run(0.3f);
    EXPECT_EQ(pixelAt({250, 102}), kBlack);
}

}  // namespace
}  // namespace mira
