/*
 * Sets the level up, speaks its opening and holds the sounds that the stages share. Input is off
 * from init() until Start_Vocal() has turned it on again.
 */
#include "levels/hand/phase2_Handview.h"

#include "menus/LevelScreen.h"

namespace mira {

using namespace hand;

void phase2_Handview::init() {
    decodeAhead(this, {"phase2_xray_hand.png", "phase2_tool_6_hand_2.png"});
    announce("phase2_Handview");
    audio().playMusic("level music.mp3");
    createFrame({.hintZ = kHintZ,
                 .burstZ = kBurstZ,
                 .noticeBurstZ = kBurstZ,
                 .barZ = kBarZ,
                 .skipZ = kSkipZ,
                 .noticeAt = Vec2{66, 918},
                 .noticeZ = kNoticeIconZ,
                 .noticeClose = "PopUp_Close.png",
                 .popupZ = kPopupZ,
                 .hasDoubleCheer = true,
                 .okHushes = true});
    create_playarea();
    createPopups();
    // The play area and popups are in place before the level opens for play, as Start_Vocal()
    // already needs the tube's icon.
    listTools();
    Touch_Disable();
    openForPlay();
}

void phase2_Handview::Start_Vocal() {
    panel_action(panel_.icon(Tool::Tube));
    // Together the lines take up to 5.76 s, but touches count after 1 s, so the tube can be taken
    // while she is still being introduced.
    runAction(sequence(SoundAction::create("Oh no finger is burned lets heal it.mp3", 3.6f),
                       SoundAction::create("First of all apply the oinment.mp3", 2.16f)));
    scheduleOnce(&phase2_Handview::Touch_Enable, 1);
    remindOfTask();
}

void phase2_Handview::play_appreciation_vocal() {
    constexpr const char* kPraises[] = {"Excellent.mp3", "Fantastic.mp3", "Lovely.mp3", "Good one.mp3",
                                        "weldone.mp3"};
    appreciationVoice_.say(kPraises[chance().below(std::ssize(kPraises))]);
}

void phase2_Handview::say(Line line, float delay) { runAction(sequence(wait(delay), line.spoken())); }

void phase2_Handview::level_redirect() {
    director().replaceAllScenes(fadeThroughBlack(0.5f, LevelScreen::createScene()));
}

void phase2_Handview::onDiscard() {
    // The x-ray's sound is stopped by its effect id, before the base class does its own part.
    stop_xray_vocal();
    TreatmentScreen::onDiscard();
}

}  // namespace mira
