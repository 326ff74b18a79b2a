// The six makeup products, and all that differs between them.
#pragma once

#include <array>
#include <optional>

#include "levels/makeover/makeup/DrawMakeover.h"

namespace mira {

/// In the order in which the table offers them and the reward board lists them.
enum class Product { Lenses, Liner, Shadow, Lashes, Blush, Lipstick };
constexpr int kProductCount = 6;

// The table's buttons are numbered like their pictures. The last eight are the lipsticks.
constexpr int kFirstLipstick = 7;
constexpr int kButtonCount = 15;

/// How far the table lies below its place on a squat display.
constexpr float kTableDrop = 3 * I5_Height;

/// What a product that is painted on has besides.
struct Painting {
    PaintTool layer;
    void (DrawMakeover::*changeShade)(const std::string&);
    /// From the finger to the centre of the tool.
    Vec2 grip;
    /// The product counts as put on once its tool's box has met one of these.
    std::array<Rect, 2> targets;
};

struct ProductInfo {
    int button;
    Vec2 buttonAt;
    const char* prompt;
    // Both take the number of a shade. A lipstick's is that of its button.
    const char* shadePicture;
    const char* thumbnail = "";
    int thumbnailCount = 0;
    std::optional<Painting> painting = std::nullopt;
};

constexpr Rect kLipsTarget{298, 482, 20, 5};

constexpr ProductInfo kProducts[kProductCount] = {
    {.button = 0,
     .buttonAt = {384, 130 - kTableDrop},
     .prompt = "select the eye lenses.mp3",
     .shadePicture = "Mv_Eyeball_Use_%d.png",
     .thumbnail = "Mv_Eyeball_Thumb_%d.png",
     .thumbnailCount = 8},
    {.button = 1,
     .buttonAt = {340, 135 - kTableDrop},
     .prompt = "CHOOSE THE EYE LINER .mp3",
     .shadePicture = "Mv_EyeLiner_%d.png",
     .thumbnail = "MV_eyeliner_thumb_%d.png",
     .thumbnailCount = 3,
     .painting = Painting{.layer = PaintTool::EyeLash,
                          .changeShade = &DrawMakeover::Change_EyeLash,
                          .grip = {-80, 0},
                          .targets = {Rect{182, 612, 20, 5}, Rect{385, 608, 20, 5}}}},
    {.button = 2,
     .buttonAt = {309, 135 - kTableDrop},
     .prompt = "select a beautiful eye shadow.mp3",
     .shadePicture = "Mv_EyeSadow_use_%d.png",
     .thumbnail = "Mv_EyeShadow_thumb_%d.png",
     .thumbnailCount = 8,
     .painting = Painting{.layer = PaintTool::EyeShadow,
                          .changeShade = &DrawMakeover::Change_EyeShadow,
                          .grip = {0, 50},
                          .targets = {Rect{182, 612, 30, 10}, Rect{385, 608, 30, 10}}}},
    {.button = 4,
     .buttonAt = {360, 93 - kTableDrop},
     .prompt = "pick the eye lashes.mp3",
     .shadePicture = "Mv_EyeLash_use_%d.png",
     .thumbnail = "Mv_EyeLashs_thumb_%d.png",
     .thumbnailCount = 8},
    {.button = 5,
     .buttonAt = {337, 150 - kTableDrop},
     .prompt = "select a nice shade of blusher.mp3",
     .shadePicture = "Mv_blushes_Use_%d.png",
     .thumbnail = "Mv_blushes_thumb_%d.png",
     .thumbnailCount = 8,
     .painting = Painting{.layer = PaintTool::Blush,
                          .changeShade = &DrawMakeover::Change_Blush,
                          .grip = {0, 80},
                          .targets = {Rect{186, 493, 20, 10}, Rect{394, 472, 20, 10}}}},
    {.button = kFirstLipstick,
     .buttonAt = {71, 153 - kTableDrop},
     .prompt = "pick a nice lip stick shade.mp3",
     .shadePicture = "Mv_char_lips_%d.png",
     .painting = Painting{.layer = PaintTool::Lips,
                          .changeShade = &DrawMakeover::Change_Lips,
                          .grip = {0, 80},
                          .targets = {kLipsTarget, kLipsTarget}}},
};

constexpr const ProductInfo& infoOf(Product product) { return kProducts[int(product)]; }

/// One value for each product.
template <class Value>
struct PerProduct {
    std::array<Value, kProductCount> values{};

    Value& operator[](Product product) { return values[size_t(product)]; }
};

}  // namespace mira
