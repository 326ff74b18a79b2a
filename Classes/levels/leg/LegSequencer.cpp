// The knee level's step sequencer: it clears one tool off the trolley and offers the next.
#include "levels/leg/Leg_view.h"
#include "levels/treatment/ToolMoves.h"

namespace mira {

using namespace leg;

namespace {

struct Offer {
    Vec2 toolAt{379, 17};
    const char* voice = "";
    /// Said again after a stillness, when the tool has no voice of its own here.
    const char* reminder = "";
    /// The line waits until the tool has arrived, and is cut off after this long.
    float voiceOnArrival = 0;
    /// The tool is simply there, and whatever can be heard goes on.
    bool opensView = false;
    /// The tool before it finished quietly, and gets its burst now.
    bool cheers = false;
    /// A finger that is still down lets go of the tool before it.
    bool emptiesHand = false;
};

constexpr Offer kOffers[toolCount] = {
    {.toolAt = kIceBagPlace, .reminder = "Put the ice bag.mp3", .opensView = true},
    {.toolAt = kPlumpToolPlace, .voice = "Its xray time.mp3", .emptiesHand = true},
    {.voice = "Cut the area.mp3", .cheers = true},
    {.voice = "Put the tong.mp3"},
    {.voice = "Put another tong.mp3"},
    {.toolAt = kTubePlace, .voice = "Suck the unwanted liquid outside.mp3", .opensView = true},
    {.voice = "Use the cutter carefully.mp3", .cheers = true, .emptiesHand = true},
    {.voice = "Lets take some stitches.mp3", .voiceOnArrival = 1.8f, .emptiesHand = true},
    {.voice = "Apply the bandage.mp3", .cheers = true},
    {.voice = "Choose your favourite knee cap.mp3", .cheers = true, .emptiesHand = true},
};

/// Moves add up, so one that is still under way could carry the sprite back into view.
void sendOff(Sprite& sprite, float rise) {
    sprite.stopAllActions();
    sprite.runAction(moveBy(kSlideSeconds, {sprite.x() - 1200, rise}));
}

}  // namespace

void Leg_view::Create_pannleItems() {
    hints().HideArrowHint();
    if (currentStep >= toolCount) return;
    const Offer& offer = kOffers[currentStep];
    UIshow();
    if (offer.emptiesHand) selectedTool = Tool::None;
    if (offer.cheers) signalCompletion();

    if (!offer.opensView) {
        audio().stopAllEffects();
        const Tool used = Tool(currentStep);
        sendOff(tray(used), tray(used).y() - 50);
        // The first tong stays in the cut until the second has joined it.
        if (used != Tool::FirstTong) sendOff(item(used), 138);
    }
    bringIn(Tool(currentStep + 1));
}

void Leg_view::bringIn(Tool tool) {
    const Offer& offer = kOffers[stepOf(tool)];
    if (offer.opensView) {
        tray(tool).setPosition(kTrayPlace);
        item(tool).setPosition(offer.toolAt);
    } else {
        tray(tool).runAction(moveTo(kSlideSeconds, kTrayPlace));
        item(tool).runAction(moveTo(kSlideSeconds, offer.toolAt));
    }
    ScaleInOutEffect(&item(tool));

    if (offer.voiceOnArrival > 0) {
        item(tool).runAction(
            sequence(wait(kSlideSeconds), SoundAction::create(offer.voice, offer.voiceOnArrival)));
    } else if (*offer.voice) {
        audio().playEffect(offer.voice);
    }
    remindOfNext();
}

void Leg_view::Start_Vocal() {
    audio().playEffect(kOffers[0].reminder);
    // The level was not yet on stage when the ice bag was offered.
    remindOfNext();
}

void Leg_view::remindOfNext() {
    if (currentStep >= toolCount) return stepDone();
    const Offer& offer = kOffers[currentStep];
    const char* line = *offer.reminder ? offer.reminder : offer.voice;
    if (kneeCapChoice && !kneeCapLayer) line = lineOfBelt();
    remindOfStep({.cue = [this] { cueNext(); }, .line = line});
}

void Leg_view::cueNext() {
    if (currentStep >= toolCount) return;
    if (kneeCapLayer) return kneeCapLayer->beckon();
    if (kneeCapChoice) return pointAtBelt();
    // Wherever it is now: on its tray, laid on the knee, or back from a stitch.
    ScaleInOutEffect(&item(Tool(currentStep + 1)), 0);
}

void Leg_view::finishStep() {
    ++currentStep;
    noticeBoard().tick(finishedInSegment() - 1);
}

void Leg_view::signalCompletion() {
    bursts().ResetParticle(false, noticeIcon().position(), 0);
    noticeIcon().runAction(sequence(rotateTo(0.2f, -5, 0), rotateTo(0.2f, 5, 0), rotateTo(0.2f, 0, 0)));
}

/// Takes these tools and their trays out of play, wherever they are.
void Leg_view::clearAway(Tool first, Tool last) {
    for (int i = number(first); i <= number(last); ++i) {
        for (const Ref<Sprite>& sprite : {trays[i], panelItems[i]}) {
            sprite->stopAllActions();
            sprite->setPosition(kParked);
        }
    }
}

}  // namespace mira
