/*
 * Finds her eyes among the quads of a drawn frame and measures how much of them the later quads
 * hide. The eyes become two clouds of sample points in window units, taken either from the whites
 * in her figure's skeleton or from ellipses worked out on a close-up picture. Each thing drawn
 * after the face is then tested point by point, through its texture's alpha. EyeWatch repeats this
 * frame after frame and keeps the worst shares by screen and by thing, so it has to be called once
 * for each frame for its runs of frames to mean anything.
 */
#include "player/Eyes.h"

#include <algorithm>
#include <map>

#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mira {
namespace {

using namespace engine;
using Quad = Canvas::Quad;

/// Every second texel is plenty to tell a fifth of an eye.
constexpr float kSampleStep = 2;
// Out of 255, so half opaque or more counts as drawn.
constexpr uint8_t kDrawn = 128;

constexpr const char* kFigure = "Girl.json";
/// Over everything: a popup's veil and the fade between screens.
constexpr const char* kVeils[] = {"PopUp_Bg.png", "RoundFadeMask.png"};
constexpr const char* kArrow = "Common_ArrowIndication.png";

/// The close-ups of her sleeping face behind the later nose scenes. Each draws her head, 1230 or 1210 tall
/// from the top of its picture, `zoom` times its size with its middle at `head`.
struct CloseUp {
    const char* file;
    Size size;
    // In texels of the picture from its top left, with y growing downwards, unlike window units.
    Vec2 head;
    float zoom;
};
constexpr CloseUp kCloseUps[] = {
    {"Noseview_final.png", {768, 1230}, {377, 464}, 2.12f},
    {"Noseview3_bg.png", {768, 1210}, {350, 453}, 2.3f},
};
/// On her head: the open eye of her figure is 80 by 76 and its centre 68 to either side of her head's middle
/// and 36 above it; as in her figure, her shut lashes lie along its lower part.
constexpr float kEyeFromMiddle = 68;
constexpr float kEyeAboveMiddle = 36;
constexpr Size kEyeSize{80, 76};

// The kind of painter decides first, and the texture's name is used only for painters that are
// none of these kinds. The names must match those that findEyes and isMeantOverHerEyes compare
// with.
std::string nameOf(const Node* painter, const Quad& quad) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(painter)) return sprite->image();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(painter)) return skeleton->data().name;
    if (dynamic_cast<const ParticleSystem*>(painter)) return "burst";
    if (quad.material.texture && !quad.material.texture->name().empty()) return quad.material.texture->name();
    return "?";
}

/// What a transition draws, such as its fade, lies over both scenes.
bool isOfTransition(const Node* painter) {
    for (const Node* node = painter; node; node = node->parent()) {
        if (dynamic_cast<const Transition*>(node)) return true;
    }
    return false;
}

/// From 0 to 1 along the quad's bottom edge and up its left one.
Vec2 onQuad(const Quad& quad, Vec2 across) {
    // Corner 0 is the lower left, 1 the lower right and 2 the upper left; the helpers below count
    // on that order.
    const Vec2 lowerLeft = quad.corners[0].position;
    return lowerLeft + (quad.corners[1].position - lowerLeft) * across.x +
           (quad.corners[2].position - lowerLeft) * across.y;
}

/// The texture coordinate, 0 to 1 from the top left, that lies under a point of the window.
std::optional<Vec2> texCoordAt(const Quad& quad, Vec2 point) {
    // The quad's two edges serve as axes, so unapplying the frame gives the point as fractions of
    // them, even for a turned or slanted quad.
    const Transform frame{quad.corners[1].position - quad.corners[0].position,
                          quad.corners[2].position - quad.corners[0].position, quad.corners[0].position};
    // A quad squashed to a line or a point covers nothing, and its frame has no inverse.
    if (std::abs(frame.determinant()) < 1e-6f) return std::nullopt;
    const Vec2 across = frame.unapply(point);
    if (across.x < 0 || across.x > 1 || across.y < 0 || across.y > 1) return std::nullopt;
    const Vec2 lowerLeft = quad.corners[0].texCoord;
    return lowerLeft + (quad.corners[1].texCoord - lowerLeft) * across.x +
           (quad.corners[2].texCoord - lowerLeft) * across.y;
}

/// The point of the quad at a texture coordinate.
Vec2 atTexCoord(const Quad& quad, Vec2 texCoord) {
    // The reverse of texCoordAt, for pictures that lie upright in their texture: x may change only
    // along the bottom edge and y only up the left one. Where the texture coordinate doesn't
    // change along an edge, 0 avoids a division by zero.
    const Vec2 lowerLeft = quad.corners[0].texCoord;
    const Vec2 right = quad.corners[1].texCoord - lowerLeft, up = quad.corners[2].texCoord - lowerLeft;
    return onQuad(quad, {right.x != 0 ? (texCoord.x - lowerLeft.x) / right.x : 0,
                         up.y != 0 ? (texCoord.y - lowerLeft.y) / up.y : 0});
}

float alphaAt(const Quad& quad, Vec2 texCoord) {
    // The first corner's alpha stands for the whole quad.
    const float tint = float(quad.corners[0].color.a) / 255;
    const Image& image = quad.material.texture->image();
    // Without decoded pixels the picture counts as solid, so that only the tint can make it clear.
    if (image.pixels.empty()) return tint;
    // A coordinate of exactly 1 would give the column just past the last, so it is clamped back.
    const int x = std::clamp(int(texCoord.x * float(image.width)), 0, image.width - 1);
    const int row = std::clamp(int(texCoord.y * float(image.height)), 0, image.height - 1);
    return float(image.at(x, row).a) / 255 * tint;
}

void addPoint(Eyes& eyes, Vec2 point, float middle) {
    eyes.points[point.x < middle ? 0 : 1].push_back(point);
}

/// The whites of her figure's eyes, drawn over by her lids when she shuts them.
std::optional<Eyes> eyesOfFigure(const std::vector<Quad>& quads, size_t first) {
    // The cast is unchecked: findEyes comes here only for a quad named kFigure.
    const auto& figure = static_cast<const Skeleton&>(*quads[first].painter);
    const auto whites =
        std::ranges::find(figure.data().attachments, "whites", &SkeletonData::Attachment::name);
    if (whites == figure.data().attachments.end()) return std::nullopt;
    const Size page = figure.data().page->size();
    const Rect region = whites->region;

    Eyes eyes;
    for (size_t i = first; i < quads.size() && quads[i].painter == &figure; ++i) {
        const Quad& quad = quads[i];
        const Vec2 topLeft = quad.corners[2].texCoord.scaled({page.width, page.height});
        // Only the quads that show the whites' part of the page matter. The nudge of half a texel
        // keeps a corner that lies right on the region's edge from falling outside by rounding.
        if (!region.contains(topLeft + Vec2{0.5f, 0.5f})) continue;
        const Image& pixels = figure.data().page->image();
        // The middle of this one quad parts the left eye's points from the right one's, so the
        // whites of both eyes are expected in a single quad.
        const float middle = onQuad(quad, {0.5f, 0.5f}).x;
        for (float row = region.y; row < region.top(); row += kSampleStep) {
            for (float x = region.x; x < region.right(); x += kSampleStep) {
                // Clear texels are skipped, which leaves the points in the shape of the whites and
                // not of their box.
                if (pixels.at(int(x), int(row)).a < kDrawn) continue;
                addPoint(eyes, atTexCoord(quad, {(x + 0.5f) / page.width, (row + 0.5f) / page.height}),
                         middle);
            }
        }
    }
    // The whole unbroken run of her figure's quads is passed over, so that her own lids, drawn
    // after the whites, don't count as something in front of her eyes.
    for (size_t i = first; i < quads.size() && quads[i].painter == &figure; ++i) eyes.firstInFront = i + 1;
    // Both eyes need points, because coversOf divides by the number on each side.
    if (eyes.points[0].empty() || eyes.points[1].empty()) return std::nullopt;
    return eyes;
}

Eyes eyesOfCloseUp(const CloseUp& closeUp, const Quad& face, size_t index) {
    Eyes eyes;
    const auto onFace = [&](Vec2 texel) {
        return atTexCoord(face, {texel.x / closeUp.size.width, texel.y / closeUp.size.height});
    };
    const float middle = onFace(closeUp.head).x;
    const Size eye{kEyeSize.width * closeUp.zoom, kEyeSize.height * closeUp.zoom};
    for (float side : {-1.0f, 1.0f}) {
        // The offset is scaled with the head. On Noseview_final.png, 68 * 2.12 is about 144 and 36
        // * 2.12 about 76, so the eyes' centres are near (233, 388) and (521, 388) in the picture.
        const Vec2 centre = closeUp.head + Vec2{side * kEyeFromMiddle, -kEyeAboveMiddle} * closeUp.zoom;
        for (float dy = -eye.height / 2; dy <= eye.height / 2; dy += kSampleStep) {
            for (float dx = -eye.width / 2; dx <= eye.width / 2; dx += kSampleStep) {
                // Scaled so that the eye's edge is at distance 1, which keeps the ellipse and
                // drops the corners of its box.
                const float rx = dx / (eye.width / 2), ry = dy / (eye.height / 2);
                if (rx * rx + ry * ry <= 1) addPoint(eyes, onFace(centre + Vec2{dx, dy}), middle);
            }
        }
    }
    eyes.firstInFront = index + 1;
    return eyes;
}

}  // namespace

std::optional<Eyes> findEyes(Canvas& canvas) {
    const std::vector<Quad>& quads = canvas.quads();
    std::optional<Eyes> eyes;
    for (size_t i = 0; i < quads.size(); ++i) {
        const std::string name = nameOf(quads[i].painter, quads[i]);
        if (std::ranges::count(kVeils, name) > 0 || isOfTransition(quads[i].painter)) return std::nullopt;
        // The loop goes on after the eyes are found, since a veil or a transition drawn later must
        // still cancel them. If her figure gave no eyes, a later quad may yet do so.
        if (eyes) continue;
        const auto closeUp = std::ranges::find(kCloseUps, name, &CloseUp::file);
        if (name == kFigure) {
            eyes = eyesOfFigure(quads, i);
        } else if (closeUp != std::end(kCloseUps)) {
            eyes = eyesOfCloseUp(*closeUp, quads[i], i);
        }
    }
    return eyes;
}

std::vector<Cover> coversOf(Canvas& canvas, const Eyes& eyes) {
    const std::vector<Quad>& quads = canvas.quads();
    // Keeps the painters in drawing order, which the map, sorted by pointer, would lose.
    std::vector<const Node*> painters;
    std::map<const Node*, std::vector<const Quad*>> quadsOf;
    for (size_t i = eyes.firstInFront; i < quads.size(); ++i) {
        // The lookup makes an empty list for a new painter, so each painter is added just once, at
        // its first quad.
        if (quadsOf[quads[i].painter].empty()) painters.push_back(quads[i].painter);
        quadsOf[quads[i].painter].push_back(&quads[i]);
    }

    std::vector<Cover> covers;
    for (const Node* painter : painters) {
        Cover cover{nameOf(painter, *quadsOf[painter].front())};
        const std::string& texture = quadsOf[painter].front()->material.texture->name();
        if (cover.what == "burst" && !texture.empty()) cover.what += " of " + texture;
        const bool byBox = cover.what == kArrow;
        for (size_t side = 0; side < 2; ++side) {
            int hidden = 0;
            for (Vec2 point : eyes.points[side]) {
                float clear = 1;
                for (const Quad* quad : quadsOf[painter]) {
                    const std::optional<Vec2> texCoord = texCoordAt(*quad, point);
                    // Quads of one painter add up: two of alpha 0.5 over the same point leave 0.5
                    // * 0.5 = 0.25 clear, and the point is hidden. Different painters are never
                    // combined, so two faint things over each other may both count as hiding
                    // nothing.
                    if (texCoord) clear *= 1 - (byBox ? 1 : alphaAt(*quad, *texCoord));
                }
                hidden += clear <= 0.5f;
            }
            cover.share[side] = float(hidden) / float(eyes.points[side].size());
        }
        if (cover.worst() > 0) covers.push_back(std::move(cover));
    }
    return covers;
}

std::optional<Rect> drawnBox(Canvas& canvas, const std::string& picture) {
    // Starts inside out, so that the first point sets all four sides, and left stays above right
    // if nothing is drawn.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Quad& quad : canvas.quads()) {
        const auto* sprite = dynamic_cast<const Sprite*>(quad.painter);
        if (!sprite || sprite->image() != picture || !quad.material.texture) continue;
        const Image& image = quad.material.texture->image();
        if (image.pixels.empty()) {
            // Not decoded: all of it counts.
            for (const auto& corner : quad.corners) {
                left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
                bottom = std::min(bottom, corner.position.y), top = std::max(top, corner.position.y);
            }
            continue;
        }
        // Corners 2 and 1 are the upper left and the lower right, so only the sprite's own part of
        // a shared texture is read. The loops take the smaller end first, as a flipped picture has
        // them the other way round.
        const Vec2 from = quad.corners[2].texCoord, to = quad.corners[1].texCoord;
        const int x0 = int(from.x * float(image.width)), x1 = int(to.x * float(image.width));
        const int y0 = int(from.y * float(image.height)), y1 = int(to.y * float(image.height));
        for (int row = std::min(y0, y1); row < std::max(y0, y1); ++row) {
            for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x) {
                // The tint counts too: a pixel of alpha 200 under a tint of 160 comes to about 125
                // and is left out.
                if (float(image.at(x, row).a) * float(quad.corners[0].color.a) / 255 < kDrawn) continue;
                const Vec2 point = atTexCoord(quad, {(float(x) + 0.5f) / float(image.width),
                                                     (float(row) + 0.5f) / float(image.height)});
                left = std::min(left, point.x), right = std::max(right, point.x);
                bottom = std::min(bottom, point.y), top = std::max(top, point.y);
            }
        }
    }
    // Happens when no copy was drawn, and also when each pixel was too faint.
    if (left > right) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

bool isMeantOverHerEyes(const std::string& what) {
    // The glasses that take over from her figure's as they come off, the x-ray, the heat lamp's light and the
    // cold light of the scanner.
    return what == "Noseview_paneltool1.png" || what == "PV_PanelTool_1.png" ||
           what.starts_with("Noseview_xray") || what == "Noseview_Light.png" ||
           what.starts_with("PV_Tool6_light");
}

std::optional<Eyes> EyeWatch::look(Canvas& canvas, const std::string& screen, const std::string& during) {
    // While one screen gives way to the next, the screen named is not yet the one in view.
    std::optional<Eyes> eyes = director().isInTransition() ? std::nullopt : findEyes(canvas);
    const std::vector<Cover> covers = eyes ? coversOf(canvas, *eyes) : std::vector<Cover>{};
    // Frames without eyes aren't counted, though they still go into the histories below.
    if (eyes) ++frames_, ++framesOn_[screen];
    // Makes a record for a thing seen for the first time on this screen; one that exists keeps its
    // values.
    for (const Cover& cover : covers) worst_.try_emplace({screen, cover.what});

    // Every record gets a share in every frame, zeros if its thing is absent, the screen is
    // another or no eyes were found. That breaks a run, so lingering means frames in a row.
    for (auto& [key, record] : worst_) {
        const auto now = std::ranges::find(covers, key.second, &Cover::what);
        const std::array<float, 2> share =
            key.first == screen && now != covers.end() ? now->share : std::array<float, 2>{};
        // Compared before atOnce is raised below, or it could never be greater. An equal share
        // later on leaves the first moment's name in place.
        if (std::max(share[0], share[1]) > record.worstAtOnce()) record.during = during;
        std::deque<std::array<float, 2>>& latest = latest_[key];
        latest.push_back(share);
        if (latest.size() > kLingeringFrames) latest.pop_front();
        for (size_t side = 0; side < 2; ++side) {
            record.atOnce[side] = std::max(record.atOnce[side], share[side]);
            // Until there are kLingeringFrames shares, nothing can have lingered, and the value
            // stays 0.
            if (latest.size() < kLingeringFrames) continue;
            // The least share in the window is what stayed hidden throughout: 14 frames at 0.8 and
            // one at 0.1 give 0.1. The greatest such value over time is kept.
            float held = 1;
            for (const auto& frame : latest) held = std::min(held, frame[side]);
            record.lingering[side] = std::max(record.lingering[side], held);
        }
    }
    return eyes;
}

}  // namespace mira
