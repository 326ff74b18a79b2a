// The layer that shows a child what to do next: a bouncing arrow, a pulsing ring, a pointing hand.
#pragma once

#include "shell/Reminder.h"
#include "shell/Screen.h"

namespace mira {

/// The way in which the arrow bobs, 0 to 7.
enum class Bounce { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft, None };

/// Showing a hint again restarts it at the new place.
class HintAnimation : public Creatable<HintAnimation> {
public:
    static Ref<Scene> scene() { return createScene(); }

    /// Unrotated, the arrow points down. It stays where it was until the delay has passed. Without a delay,
    /// an arrow that bobs there already goes on as it was.
    void ShowArrowHint(Vec2 position, float rotation, float delay, Bounce direction);
    void ShowTapHintArrow(Vec2 position, float rotation, float delay);
    void HideArrowHint();
    /// The want of a tool to be brought to where the arrow points: the arrow shows again at once.
    Want arrowWant(Vec2 position, float rotation, Bounce direction, std::string line = {});

    void RoundHint(Vec2 position, float delay);
    void RoundHint_small(Vec2 position, float delay);
    void HideRoundHint();

    void OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float seconds);
    void TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float seconds);
    void BlinkHint(Vec2 position, int times);
    void BlinkHint(Vec2 position, float delay, int times);
    void ShowTapHintHand(Vec2 position, float rotation, float delay);

    void HideHint();

    static void setScalingEffect(Node* node);
    static void StopScalingEffect(Node* node);

private:
    void init() override;
    void pulseRing(Vec2 position, float delay, float first, float smallest, float largest);
    void placeHand(Vec2 position);

    Ref<Sprite> hand_;
    Ref<Sprite> ring_;
    Ref<Sprite> tapHand_;
    Ref<Sprite> arrow_;
    struct ArrowPlace {
        Vec2 position;
        float rotation = 0;
        Bounce direction = Bounce::None;
        bool operator==(const ArrowPlace&) const = default;
    };
    /// Where the arrow has been asked to bob, until it is hidden.
    std::optional<ArrowPlace> arrowPlace_;
};

}  // namespace mira
