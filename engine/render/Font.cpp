/*
 * Turns UTF-8 text into one picture: bytes become letters, letters are broken into lines, the
 * lines are measured, and their glyphs are copied into an image that becomes a texture.
 * Font::render() drives these steps. Face does the work with FreeType and keeps a glyph cache that
 * measuring and drawing share, so a letter is rasterised once per size. Rows count downwards in
 * the image, while the box that render() returns is placed upwards from the content's lower edge.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kSystemFontFile = "Quicksand-Bold.ttf";
/// Of the font size. Tighter than the font's own spacing, so that texts fit their panels.
constexpr float kLineHeight = 1.16f;
// From the top of a line down to its baseline, as a share of the font size.
constexpr float kBaseline = 0.93f;
constexpr float kSubpixels = 64;

struct Glyph {
    std::vector<uint8_t> coverage;
    int width = 0;
    int left = 0;
    int top = 0;
    float advance = 0;
};

// The count of leading ones in a lead byte decides how many of its bits belong to the letter, and
// a continuation byte then shifts in six more. For C3 A9, the lead byte leaves 3, and 3 << 6 |
// 0x29 gives E9. Malformed input is decoded to something rather than rejected.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | (byte & 0x3f);
        } else {
            letters.push_back(byte & 0x7f >> leadingOnes);
        }
    }
    return letters;
}

}  // namespace

struct Font::Face {
    explicit Face(std::string file) : bytes(std::move(file)) {
        if (FT_Init_FreeType(&library) != 0) return;
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()), 0,
                           &face);
    }
    ~Face() { FT_Done_FreeType(library); }

    // The entry is made before loading, so a letter that fails stays cached as an empty glyph
    // without advance and isn't tried again. At 72 dots per inch a point equals a pixel. Map
    // entries don't move, so the returned reference survives later calls.
    const Glyph& glyph(char32_t letter, float size) {
        const auto [entry, isNew] = glyphs.try_emplace({letter, size});
        Glyph& glyph = entry->second;
        if (!isNew || FT_Set_Char_Size(face, 0, FT_F26Dot6(size * kSubpixels), 72, 72) != 0 ||
            FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
            return glyph;
        }
        const FT_GlyphSlot slot = face->glyph;
        glyph = {{},
                 int(slot->bitmap.width),
                 slot->bitmap_left,
                 slot->bitmap_top,
                 float(slot->advance.x) / kSubpixels};
        for (int row = 0; row < int(slot->bitmap.rows); ++row) {
            // The slot is overwritten by the next load, hence the copy. Rows may be padded, so the
            // step is the pitch, but coverage keeps just the width.
            const uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), first, first + glyph.width);
        }
        return glyph;
    }

    float widthOf(std::u32string_view line, float size) {
        float width = 0;
        for (const char32_t letter : line) width += glyph(letter, size).advance;
        return width;
    }

    /// Breaks at line feeds, and at the last blank before a line grows too wide.
    std::vector<std::u32string> breakLines(const std::u32string& text, const TextStyle& style) {
        std::vector<std::u32string> lines(1);
        for (const char32_t letter : text) {
            if (letter == '\n') {
                lines.emplace_back();
                continue;
            }
            std::u32string& line = lines.back() += letter;
            const float limit = style.dimensions.width;
            // A blank may hang over the limit, and a lone letter stays however wide it is, so a
            // very narrow limit still makes progress. No limit means no wrapping.
            if (limit <= 0 || letter == ' ' || line.size() == 1 || widthOf(line, style.size) <= limit)
                continue;
            const size_t blank = line.rfind(' ');
            // If "ab cd" grows too wide at the d, the cut is 3: "cd" moves down and "ab" stays,
            // without its blank. A word without a blank before it loses just its last letter to
            // the next line.
            const size_t cut = blank != line.npos ? blank + 1 : line.size() - 1;
            std::u32string rest = line.substr(cut);
            line.erase(line.find_last_not_of(' ', cut - 1) + 1);
            lines.push_back(std::move(rest));
        }
        return lines;
    }

    void drawLine(Image& image, std::u32string_view line, float size, float pen, int baseline) {
        for (const char32_t letter : line) {
            const Glyph& shape = glyph(letter, size);
            for (int i = 0; i < int(shape.coverage.size()); ++i) {
                // The pen keeps its fraction and is rounded per letter, so rounding errors don't
                // add up along the line.
                const int x = int(std::lround(pen)) + shape.left + i % shape.width;
                const int row = baseline - shape.top + i / shape.width;
                if (x < 0 || x >= image.width || row < 0 || row >= image.height) continue;
                // Boxes of neighbouring letters can overlap, and taking the stronger ink keeps one
                // from erasing the other. Four equal channels are premultiplied white.
                const uint8_t ink = std::max(image.at(x, row).a, shape.coverage[i]);
                image.at(x, row) = {ink, ink, ink, ink};
            }
            pen += shape.advance;
        }
    }

    // FreeType reads the font from this memory without copying it, so it has to stay unchanged for
    // as long as the face is in use.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<std::pair<char32_t, float>, Glyph> glyphs;
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Ref<Font> Font::load(const std::string& name) {
    const std::string file = name.ends_with(".ttf") ? name : kSystemFontFile;
    return assetCache().get<Font>(file, [&]() -> Ref<Font> {
        std::optional<std::string> bytes = files().readAsset(file);
        if (!bytes) return nullptr;
        auto face = std::make_unique<Face>(std::move(*bytes));
        if (face->face) return make<Font>(std::move(face));
        reportMissing(file, "not a usable font");
        return nullptr;
    });
}

TextPicture Font::render(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.size < 1) return {nullptr, style.dimensions, {}};
    const std::vector<std::u32string> lines = face_->breakLines(decodeUtf8(text), style);
    const float lineHeight = std::round(style.size * kLineHeight);
    Size block{0, lineHeight * float(lines.size())};
    for (const std::u32string& line : lines)
        block.width = std::max(block.width, std::ceil(face_->widthOf(line, style.size)));

    const float margin = std::ceil(style.size / 4);
    const float shareLeft = float(style.align) / 2;
    Image image(int(block.width + 2 * margin), int(block.height + 2 * margin));
    float baseline = margin + style.size * kBaseline;
    for (const std::u32string& line : lines) {
        const float indent = (block.width - face_->widthOf(line, style.size)) * shareLeft;
        face_->drawLine(image, line, style.size, margin + indent, int(std::lround(baseline)));
        baseline += lineHeight;
    }

    const Size content{style.dimensions.width > 0 ? style.dimensions.width : block.width,
                       style.dimensions.height > 0 ? style.dimensions.height : block.height};
    // The share of the free height that goes below the text: 1 for Top, 0.5 for Centre, 0 for
    // Bottom.
    const float shareBelow = 1 - float(style.verticalAlign) / 2;
    const Rect box{(content.width - block.width) * shareLeft - margin,
                   (content.height - block.height) * shareBelow - margin, float(image.width),
                   float(image.height)};
    return {make<Texture>(std::move(image)), content, box};
}

}  // namespace engine
