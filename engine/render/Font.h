// Lays text out and draws it, in white, into a texture.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextStyle {
    float size = 0;
    Size dimensions;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct TextPicture {
    Ref<Texture> texture;
    Size contentSize;
    /// Where the texture goes within the content. Letters may reach beyond it.
    Rect box;
};

class Font : public Object {
public:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    ~Font() override;

    /// A font file among the assets; any other name is the game's own rounded font. Null when it can't be
    /// read.
    static Ref<Font> load(const std::string& name);

    /// `text` is UTF-8.
    TextPicture render(const std::string& text, const TextStyle& style);

private:
    std::unique_ptr<Face> face_;
};

}  // namespace engine
