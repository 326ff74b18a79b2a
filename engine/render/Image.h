// Pixels in memory, and PNG files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Top row first, alpha premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(size_t(width) * height, kTransparent) {}

    Color& at(int x, int row) { return pixels[size_t(row) * width + x]; }
    const Color& at(int x, int row) const { return pixels[size_t(row) * width + x]; }

    /// An asset, or a file given by its full path. A missing or damaged one is reported.
    static std::optional<Image> load(const std::string& file);

    struct Decoded;
    /// The width and height that a PNG file's header gives, or the reason why it is no usable picture.
    struct Header {
        int width = 0;
        int height = 0;
        std::string problem;
    };
    static Header readPngHeader(const std::string& bytes);
    /// Decodes a whole PNG file. Safe on any thread, since it reports nothing.
    static Decoded decodePng(const std::string& bytes);

    enum class Alpha { Dropped, Kept };
    /// The file is replaced whole or not at all; a failure is logged.
    [[nodiscard]] bool savePng(const std::string& path, Alpha alpha = Alpha::Dropped) const;
};

struct Image::Decoded {
    std::optional<Image> image;
    /// Why there is no image.
    std::string problem;
};

}  // namespace engine
