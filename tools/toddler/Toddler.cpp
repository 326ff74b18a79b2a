/*
 * Picks weighted whims at random and plays them through the player until the time is up. Most
 * whims aim at what is on the screen: whereTheHintPoints() falls back on somethingBright(), and
 * that on anywhere(). All chance comes from random_, so a seed repeats its play as long as the
 * game shows the same things. One more draw anywhere changes everything that the seed does
 * afterwards.
 */
#include "toddler/Toddler.h"

#include <algorithm>

#include "shell/Common/Prelude.h"

namespace mira {

// random_ has to be declared before backKeyFondness_, which draws from it and becomes 1, 6 or 11.
Toddler::Toddler(Player& player, uint64_t seed)
    : player_(player), random_(seed), backKeyFondness_(1 + 5 * random_.below(3)) {}

void Toddler::play(double seconds) {
    const std::pair<int, void (Toddler::*)()> whims[] = {
        {30, &Toddler::tap},     {12, &Toddler::hammer},          {24, &Toddler::drag},
        {8, &Toddler::scribble}, {1, &Toddler::holdAndPressBack}, {backKeyFondness_, &Toddler::pressBack},
        {3, &Toddler::tilt},     {1, &Toddler::switchApps},       {14, &Toddler::stare}};
    // The weights add up to 94, 99 or 104, depending on the fondness for the back key.
    int total = 0;
    for (const auto& [weight, whim] : whims) total += weight;

    // The time is checked between whims only, so the last one may run past the end.
    for (const double end = player_.driver().time() + seconds; player_.driver().time() < end;) {
        // Takes off one weight after another until the pick falls below 0: 35 less 30 for a tap is
        // 5, less 12 is -7, so it hammers.
        int pick = random_.below(total);
        const auto* chosen = whims;
        while ((pick -= chosen->first) >= 0) ++chosen;
        (this->*chosen->second)();
    }
}

Vec2 Toddler::anywhere() { return {random_.between(0, kWindow.width), random_.between(0, kWindow.height)}; }

Vec2 Toddler::somethingBright() {
    constexpr float kLargestToy = 420;
    std::vector<SeenNode> toys = player_.driver().nodes();
    // Leaves out large pictures such as backgrounds, which would draw many of the taps.
    std::erase_if(
        toys, [](const SeenNode& node) { return std::max(node.box.width, node.box.height) > kLargestToy; });
    if (toys.empty() || random_.below(6) == 0) return anywhere();
    // Clipped first, so that a toy half outside the window is aimed at in the part that shows.
    const Rect box = toys[random_.below(int(toys.size()))].box.clipped({0, 0, kWindow.width, kWindow.height});
    return {random_.around(box.centre().x, box.width / 2.5f),
            random_.around(box.centre().y, box.height / 2.5f)};
}

Vec2 Toddler::whereTheHintPoints() {
    const std::optional<SeenNode> arrow = player_.find("Common_ArrowIndication.png");
    // One time in three the arrow is ignored.
    if (!arrow || random_.below(3) == 0) return somethingBright();
    return arrow->centre() + Vec2{random_.around(0, 150), random_.around(0, 150)};
}

void Toddler::tap() {
    player_.tap(somethingBright());
    player_.wait(random_.between(0, 0.3f));
}

void Toddler::hammer() {
    const Vec2 spot = somethingBright();
    for (int taps = 2 + random_.below(4); taps > 0; --taps) {
        player_.tap(spot);
        player_.wait(random_.between(-0.05f, 0.2f));
    }
}

void Toddler::drag() {
    player_.press(somethingBright());
    // One to three legs, each with a target chosen when the last leg is over, so it can follow a
    // hint that has just come up.
    for (int legs = 1 + random_.below(3); legs > 0; --legs)
        player_.slideTo(whereTheHintPoints(), random_.between(0, 0.5f));
    // A second finger, as a host that knows only one reports it: a new touch without the end of the last.
    if (random_.below(12) > 0) player_.release();
}

void Toddler::scribble() {
    player_.press(somethingBright());
    // Chosen once, so that all 4 to 17 strokes stay about the same spot.
    const Vec2 spot = whereTheHintPoints();
    for (int strokes = 4 + random_.below(14); strokes > 0; --strokes) {
        player_.slideTo(spot + Vec2{random_.around(0, 120), random_.around(0, 120)}, 0.15f);
    }
    player_.release();
}

void Toddler::holdAndPressBack() {
    player_.press(somethingBright());
    player_.slideTo(anywhere(), 0.2f);
    // Back comes in the middle of a drag, and the same finger then slides on over whatever screen
    // that leaves.
    pressBack();
    player_.slideTo(whereTheHintPoints(), 0.4f);
    player_.release();
}

void Toddler::pressBack() {
    for (int presses = 1 + random_.below(3); presses > 0; --presses) {
        player_.back();
        player_.wait(random_.between(-0.1f, 0.4f));
    }
}

void Toddler::tilt() {
    const Acceleration lean{random_.around(0, 1.5f), random_.around(0, 1), random_.around(0, 1)};
    // The same lean is reported up to 40 times, as from a device held at a slant.
    for (int readings = 1 + random_.below(40); readings > 0; --readings) player_.driver().tilt(lean);
}

void Toddler::switchApps() {
    player_.driver().background();
    player_.wait(0.2);
    player_.driver().foreground();
}

void Toddler::stare() { player_.wait(random_.between(0.1f, 2)); }

}  // namespace mira
