/*
 * Draws a canvas in its given order, merging runs of neighbouring quads with equal materials into
 * single draw calls. render() first drops what a covering quad hides, then sends the vertices of
 * the rest at once, and draws each run as a range of them after applyMaterial() has set the GL
 * state. Programs are shared by name, and quads without their own shading use one of two built-in
 * ones, depending on tint.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kPlainSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr const char* kTintedSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Two triangles that share the diagonal from lower right to upper left.
constexpr int kCornerOrder[] = {0, 1, 2, 2, 1, 3};
constexpr int kVerticesPerQuad = std::size(kCornerOrder);

GLenum toGl(BlendFactor factor) {
    // In the order of the BlendFactor enumerators, which serve as indices.
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR};
    return kFactors[int(factor)];
}

bool isTinted(const Canvas::Quad& quad) {
    return std::ranges::any_of(quad.corners, [](const Vertex& corner) { return corner.color != kWhite; });
}

bool shareDrawCall(const Canvas::Quad& a, const Canvas::Quad& b) {
    return a.material.texture.get() == b.material.texture.get() && a.material.blend == b.material.blend &&
           a.material.shading.get() == b.material.shading.get();
}

/// True for an opaque, upright quad over the whole view: nothing before it needs drawing.
bool hidesAll(const Canvas::Quad& quad, Size view) {
    const Vec2 low = quad.corners[0].position;
    const Vec2 high = quad.corners[3].position;
    const Rect bounds = Rect::around(low, {}).united(Rect::around(high, {}));
    return quad.material.blend == kNoBlend && quad.corners[1].position == Vec2{high.x, low.y} &&
           bounds.contains({}) && bounds.contains({view.width, view.height});
}

}  // namespace

// program() stores into programs_, which therefore has to be declared before the two program
// members.
Renderer::Renderer()
    : plainProgram_(program("plain", kPlainSource)), tintedProgram_(program("tinted", kTintedSource)) {
    Image dot(1, 1);
    dot.at(0, 0) = kWhite;
    white_ = make<Texture>(std::move(dot));
}

Ref<ShaderProgram> Renderer::program(const std::string& name, const std::string& fragmentSource) {
    // The name alone is the key: a later request with another source gets the first program.
    Ref<ShaderProgram>& program = programs_[name];
    if (!program) program = make<ShaderProgram>(name, fragmentSource);
    return program;
}

int Renderer::render(Canvas& canvas, Color background) {
    std::span<const Canvas::Quad> quads = canvas.quads();
    glViewport(0, 0, GLsizei(canvas.pixels().width), GLsizei(canvas.pixels().height));
    const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                    [&](const Canvas::Quad& quad) { return hidesAll(quad, canvas.view()); });
    // The search runs from the front of the picture backwards. With ten quads and the cover at
    // index 6, the distance is 3 and the last 4 quads stay, the cover included.
    if (cover != quads.rend()) quads = quads.last(cover - quads.rbegin() + 1);
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    sendVertices(quads);
    int drawCalls = 0;
    for (size_t first = 0, end = 0; first < quads.size(); first = end) {
        while (end < quads.size() && shareDrawCall(quads[first], quads[end])) ++end;
        const auto batch = quads.subspan(first, end - first);
        // One tinted quad puts the whole batch on the tinted program, which leaves white corners
        // unchanged. If the program can't be used, the batch is skipped and the rest still drawn.
        if (!applyMaterial(batch.front().material, std::ranges::any_of(batch, isTinted), canvas.view()))
            continue;
        // Quads and vertices run in step, so a batch of quads 2 to 4 starts at vertex 12 and has
        // 18.
        glDrawArrays(GL_TRIANGLES, GLint(first * kVerticesPerQuad), GLsizei(batch.size() * kVerticesPerQuad));
        ++drawCalls;
    }
    return drawCalls;
}

// GL gets addresses inside vertices_ and reads them at the draw calls, so the vector mustn't
// change until those are done. This relies on no array buffer being bound.
void Renderer::sendVertices(std::span<const Canvas::Quad> quads) {
    vertices_.clear();
    for (const Canvas::Quad& quad : quads) {
        for (const int corner : kCornerOrder) vertices_.push_back(quad.corners[corner]);
    }
    if (vertices_.empty()) return;
    const auto describe = [](GLuint attribute, GLint count, GLenum type, const void* first) {
        // Bytes are normalised, so that 255 arrives in the shader as 1.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
        glEnableVertexAttribArray(attribute);
    };
    describe(ShaderProgram::kPosition, 2, GL_FLOAT, &vertices_[0].position);
    describe(ShaderProgram::kTexCoord, 2, GL_FLOAT, &vertices_[0].texCoord);
    describe(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, &vertices_[0].color);
}

bool Renderer::applyMaterial(const Material& material, bool isTinted, Size view) {
    ShaderProgram& program = material.shading ? material.shading->program()
                             : isTinted       ? *tintedProgram_
                                              : *plainProgram_;
    // Uniforms go to the program in use, so this comes before they are set.
    if (!program.use()) return false;
    // Scale and offset from design units to clip space. In a view 480 wide, x = 120 becomes 120 *
    // 2 / 480 - 1 = -0.5.
    glUniform4f(program.uniform("u_view"), 2 / view.width, 2 / view.height, -1, -1);
    if (material.shading) material.shading->sendUniforms();
    material.texture->bind();
    material.blend == kNoBlend ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBlendFunc(toGl(material.blend.source), toGl(material.blend.destination));
    return true;
}

Image Renderer::readPixels(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, but an Image starts at the top. With an odd height the
    // middle row stays in place.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    }
    return image;
}

}  // namespace engine
