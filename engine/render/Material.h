// Everything about a drawing besides its shape. Neighbours with equal materials share a draw call.
#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor };

/// By default, for premultiplied alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};
constexpr Blend kNoBlend{BlendFactor::One, BlendFactor::Zero};

struct Material {
    Ref<Texture> texture{};
    Blend blend{};
    Ref<Shading> shading{};
};

}  // namespace engine
