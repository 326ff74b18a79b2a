/*
 * Draws small one-colour sprites with a turned hue on a blue wall and reads back one pixel. It
 * also checks that a picture stored sideways is shown upright and that a missing picture gives no
 * sprite at all.
 */
#include "levels/makeover/makeup/SpriteWithHue.h"

#include "support/OnStage.h"

namespace mira {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr float kThirdOfATurn = 2 * kPi / 3;

MATCHER_P(LooksLike, colour, "") {
    // The three differences may add up to 3, which leaves room for rounding; alpha is not
    // compared.
    return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) <= 3;
}

class Hue : public OnStage {
protected:
    /// On a blue wall.
    Color drawn(Color colour, float hue, uint8_t opacity = 255) {
        Image swatch(8, 8);
        std::ranges::fill(swatch.pixels, colour);
        // Every call adds a new wall over the sprites of earlier calls, so one test can call this
        // repeatedly.
        const Ref<Node> wall = scene->addChild(make<ColorLayer>(kBlue));
        const auto sprite = wall->addChild(SpriteWithHue::createWithTexture(make<Texture>(swatch)));
        sprite->setHue(hue);
        sprite->setOpacity(opacity);
        return pixelAt({1, 1});
    }
};

TEST_F(Hue, ColoursTurnAboutTheGreyAxis) {
    constexpr Color kChestnut{154, 74, 43}, kGrey{90, 90, 90};
    EXPECT_THAT(drawn(kChestnut, 0), LooksLike(kChestnut));
    EXPECT_THAT(drawn(kRed, kThirdOfATurn), LooksLike(kGreen));
    EXPECT_THAT(drawn(kGreen, kThirdOfATurn), LooksLike(kBlue));
    // Half a turn maps each channel to twice the mean minus itself: 170 - 255 is cut to 0, and 170
    // - 0 stays 170.
    EXPECT_THAT(drawn(kRed, kPi), LooksLike(Color{0, 170, 170}));
    EXPECT_THAT(drawn(kGrey, 1), LooksLike(kGrey));
}

// Green keeps 128 of 255, and the blue wall shows through with the remaining 127.
TEST_F(Hue, ItFadesEvenly) { EXPECT_THAT(drawn(kRed, kThirdOfATurn, 128), LooksLike(Color{0, 128, 127})); }

TEST_F(Hue, APictureStoredOnItsSideIsShownUpright) {
    // 4 wide and 2 high with a red top left corner, which a quarter turn clockwise takes to the top right.
    Image stored(2, 4);
    std::ranges::fill(stored.pixels, kBlue);
    stored.at(1, 0) = kRed;
    // The rectangle gives the upright size, 4 by 2, although the stored picture is 2 by 4.
    scene->addChild(SpriteWithHue::createWithTexture(make<Texture>(stored), {0, 0, 4, 2}, true))
        ->setAnchor({});
    EXPECT_THAT(pixelAt({0, 1}), LooksLike(kRed));
    EXPECT_THAT(pixelAt({0, 0}), LooksLike(kBlue));
    EXPECT_THAT(pixelAt({3, 1}), LooksLike(kBlue));
}

TEST_F(Hue, ThereIsNoSpriteWithoutAPicture) {
    EXPECT_FALSE(SpriteWithHue::create("nothing.png"));
    EXPECT_FALSE(SpriteWithHue::createWithSpriteFrameName("nothing.png"));
    EXPECT_FALSE(SpriteWithHue::createWithTexture(nullptr));
}

}  // namespace
}  // namespace mira
