/*
 * Holds four sprites that are made once and then reused, waiting far off screen while idle.
 * Showing a hint stops whatever its sprite was doing and runs a new sequence of actions; hiding
 * stops the actions and parks the sprite again. The hands, the ring and the arrow run
 * independently, so several hints can show together until HideHint clears them all. The scaling
 * effect at the end works on any node and touches none of this state.
 */
#include "shell/HintAnimation.h"

namespace mira {
namespace {

constexpr const char* kHandImage = "Common_Indication_Hand.png";
constexpr Vec2 kOffScreen{10000, 10000};
constexpr int kArrowZ = 20;
constexpr int kRingZ = 100000;
// In practice endless: at one second a round it would last over 130 years. Stopping the node's
// actions is what ends it.
constexpr uint32_t kUntilHidden = 4294967294;

// Indexed by the order of Bounce, so the two must change together: Left is 3 and gives {-15, 0}.
// None is 8, past the last entry, and gives no offset, so the arrow stays still.
Vec2 offsetOf(Bounce direction) {
    constexpr Vec2 kOffsets[] = {{0, -15},   {0, 15},  {15, 0},   {-15, 0},
                                 {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};
    return size_t(direction) < std::size(kOffsets) ? kOffsets[size_t(direction)] : Vec2{};
}

void park(Node* hint) {
    hint->stopAllActions();
    hint->setPosition(kOffScreen);
}

void startTapping(Node* hint, Vec2 anchor, Vec2 position, float rotation, float delay, ActionRef tap) {
    hint->stopAllActions();
    // Already placed but hidden: show() brings it out once the delay is over.
    hint->setVisible(false);
    hint->setAnchor(anchor);
    hint->setRotation(rotation);
    hint->setPosition(position);
    hint->runAction(sequence(wait(delay), show(), repeat(std::move(tap), kUntilHidden)));
}

// With 0.5 and 0.3 one blink takes 1.5 seconds. It ends faded out, so the hand is unseen after the
// last one.
ActionRef blinking(float fadeInSeconds, float fadeOutSeconds, int times) {
    return repeat(sequence(fadeIn(fadeInSeconds), wait(0.5f), fadeOut(fadeOutSeconds), wait(0.2f)), times);
}

}  // namespace

void HintAnimation::init() {
    hand_ = createSprite(this, kHandImage, kOffScreen);
    ring_ = createSprite(this, "Common_Indication_Round.png", kOffScreen);
    tapHand_ = createSprite(this, kHandImage, kOffScreen);
    arrow_ = createSprite(this, "Common_ArrowIndication.png", kOffScreen, kArrowZ);
    HideHint();
}

void HintAnimation::HideHint() {
    park(hand_);
    hand_->setOpacity(0);
    park(tapHand_);
    HideRoundHint();
    HideArrowHint();
    // ShowTapHintArrow anchors the arrow at its top edge, and ShowArrowHint sets no anchor itself.
    arrow_->setAnchor({0.5f, 0.5f});
}

// The arrow

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float delay, Bounce direction) {
    // Shown again at once where it bobs already, it would jump.
    const ArrowPlace asked{position, rotation, direction};
    if (delay == 0 && arrowPlace_ == asked) return;
    arrowPlace_ = asked;
    arrow_->stopAllActions();
    arrow_->setRotation(rotation);
    // Both moves aim at fixed points, so the repeats can't drift: from {100, 200}, Down goes to
    // {100, 185} and back in a second.
    const ActionRef bob = sequence(moveTo(0.5f, position + offsetOf(direction)), moveTo(0.5f, position));
    arrow_->runAction(sequence(wait(delay), place(position), repeat(bob, kUntilHidden)));
}

void HintAnimation::ShowTapHintArrow(Vec2 position, float rotation, float delay) {
    // Forgotten, or a later ShowArrowHint at the old place would return early and leave the arrow
    // tapping.
    arrowPlace_.reset();
    startTapping(arrow_, {0.5f, 1}, position, rotation, delay,
                 sequence(scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1)));
}

void HintAnimation::HideArrowHint() {
    arrowPlace_.reset();
    park(arrow_);
}

// The delay of 0 lets ShowArrowHint leave an arrow alone that still bobs there, so the cue can be
// called again and again. The cue holds `this`, so the layer must outlive the want.
Want HintAnimation::arrowWant(Vec2 position, float rotation, Bounce direction, std::string line) {
    return {.cue = [=, this] { ShowArrowHint(position, rotation, 0, direction); }, .line = std::move(line)};
}

// The ring

void HintAnimation::RoundHint(Vec2 position, float delay) { pulseRing(position, delay, 1, 0.3f, 0.8f); }
void HintAnimation::RoundHint_small(Vec2 position, float delay) {
    pulseRing(position, delay, 0.5f, 0.1f, 0.4f);
}

void HintAnimation::pulseRing(Vec2 position, float delay, float first, float smallest, float largest) {
    ring_->stopAllActions();
    ring_->setScale(first);
    ring_->setZOrder(kRingZ);
    ring_->setPosition(position);
    ring_->runAction(sequence(wait(delay), fadeIn(0.01f), scaleTo(0, largest)));
    // Runs beside the action above, and so pulses from the start, even during the delay.
    ring_->runAction(
        repeatForever(sequence(scaleTo(0.5f, smallest), wait(0.01f), scaleTo(0.5f, largest), wait(0.01f))));
}

void HintAnimation::HideRoundHint() {
    park(ring_);
    // The ring is put in place before its delay is over, so it has to be transparent until its
    // fade-in.
    ring_->setOpacity(0);
}

// The hands

void HintAnimation::placeHand(Vec2 position) {
    hand_->stopAllActions();
    // A swipe stopped between its hide() and show() leaves the hand hidden.
    hand_->setVisible(true);
    hand_->setPosition(position);
}

void HintAnimation::OneWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float seconds) {
    constexpr Vec2 kBesideTheWay{50, 0};
    placeHand(from + kBesideTheWay);
    // The hand jumps back while hidden, so only the forward stroke is seen. From x 100 to 300 it
    // travels from 150 to 350.
    const ActionRef swipe = sequence(moveTo(seconds, to + kBesideTheWay), hide(), place(from + kBesideTheWay),
                                     wait(0.2f), show());
    hand_->runAction(sequence(wait(delay), fadeIn(0), repeat(swipe, repeats), place(kOffScreen)));
}

// Each repeat goes there and back: 3 repeats of 0.5 seconds move for 3 seconds. The hand then
// rests at `from`, still showing.
void HintAnimation::TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, int repeats, float seconds) {
    placeHand(from);
    hand_->runAction(sequence(wait(delay), fadeIn(0),
                              repeat(sequence(moveTo(seconds, to), moveTo(seconds, from)), repeats)));
}

void HintAnimation::BlinkHint(Vec2 position, int times) {
    placeHand(position);
    hand_->runAction(blinking(0.5f, 0.3f, times));
}

void HintAnimation::BlinkHint(Vec2 position, float delay, int times) {
    placeHand(position);
    // Keeps the hand unseen during the delay, whatever opacity an earlier hint left it.
    hand_->setScale(0);
    hand_->runAction(sequence(wait(delay), scaleTo(0, 1), blinking(0.3f, 0.2f, times)));
}

// A sprite of its own, so that the corner anchor and the rotation don't carry over to the hand
// that swipes and blinks.
void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float delay) {
    startTapping(tapHand_, {0, 1}, position, rotation, delay,
                 sequence(scaleTo(0.3f, 0.8f), wait(0.1f), scaleTo(0.3f, 1), wait(0.3f)));
}

// Any node

void HintAnimation::setScalingEffect(Node* node) {
    StopScalingEffect(node);
    node->runAction(repeatForever(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1))));
}

// Ends every action on the node, not just the pulse, and sets its scale to 1 whatever it was
// before.
void HintAnimation::StopScalingEffect(Node* node) {
    node->stopAllActions();
    node->setScale(1);
}

}  // namespace mira
