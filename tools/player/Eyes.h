// Where Mira's eyes are in a frame, and how much of each the things drawn in front of them hide. Her eyes
// have no boxes of their own: an eye is the shape of her open eye, wherever her face is drawn, so that a shut
// or crying eye counts the same as an open one.
#pragma once

#include <array>
#include <deque>
#include <map>

#include "engine/render/Canvas.h"

namespace mira {

using engine::Vec2;

/// The picture's left eye first. Points in window units, evenly spread over each eye.
struct Eyes {
    std::array<std::vector<Vec2>, 2> points;
    /// The quads from this one on are drawn in front of her eyes.
    size_t firstInFront = 0;
};

/// From the whites of her figure, or from the face of a close-up. None while no face shows, or while a
/// popup's veil or a transition's fade lies over the screen.
std::optional<Eyes> findEyes(engine::Canvas& canvas);

/// How much of each eye one thing in front of them hides.
struct Cover {
    /// A picture's file, or "burst" and its picture for a particle effect.
    std::string what;
    /// 0 to 1, for the picture's left and right eye.
    std::array<float, 2> share{};

    float worst() const { return std::max(share[0], share[1]); }
};

/// One for each thing that hides any of her eyes. A picture hides what lies under its drawn pixels (half
/// opaque or more); the hint arrow hides what lies in its box, since it bobs.
std::vector<Cover> coversOf(engine::Canvas& canvas, const Eyes& eyes);

/// The box round the drawn pixels (half opaque or more) of every copy of a picture in the frame, in window
/// units: what a player sees of it, whatever blank margin its file has. None when it isn't drawn.
std::optional<engine::Rect> drawnBox(engine::Canvas& canvas, const std::string& picture);

/// What the game means to lie over her eyes: her own glasses, the x-ray screen and the light of the lamps.
bool isMeantOverHerEyes(const std::string& what);

/// Looks at her eyes frame after frame, and keeps the worst that each thing in front of them hid.
class EyeWatch {
public:
    /// A tool that sweeps past her eyes on its way hides them for a moment; what smothers her stays.
    static constexpr size_t kLingeringFrames = 15;

    struct Worst {
        /// At any moment, and through kLingeringFrames frames in a row.
        std::array<float, 2> atOnce{}, lingering{};
        /// Where it was at its worst at any moment.
        std::string during;

        float worstAtOnce() const { return std::max(atOnce[0], atOnce[1]); }
        float worstLingering() const { return std::max(lingering[0], lingering[1]); }
    };
    /// By screen and by what lies in front of her eyes.
    using Key = std::pair<std::string, std::string>;

    /// How fast the player who watches her eyes carries a tool, in window units a second: steadily, about a
    /// second from the tray to her face, so that a tool that moves along her eyes, or stops on them, stays
    /// over them for a moment.
    static constexpr float kCarryingPace = 600;

    /// Gives her eyes, if they are in view and no screen is giving way to another. `during` names the moment.
    std::optional<Eyes> look(engine::Canvas& canvas, const std::string& screen, const std::string& during);
    const std::map<Key, Worst>& worst() const { return worst_; }
    int framesSeen() const { return frames_; }
    /// By screen.
    const std::map<std::string, int>& framesSeenOn() const { return framesOn_; }

private:
    std::map<Key, Worst> worst_;
    /// The latest frames' shares, the oldest first.
    std::map<Key, std::deque<std::array<float, 2>>> latest_;
    std::map<std::string, int> framesOn_;
    int frames_ = 0;
};

}  // namespace mira
