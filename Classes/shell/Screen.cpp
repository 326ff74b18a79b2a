/*
 * Holds input back for a set time and runs a screen's opening steps. Touch_Method drops its
 * pending Touch_Enable before it schedules a new one, or the earlier timer would turn input on
 * again too soon.
 */
#include "shell/Screen.h"

namespace mira {

void Screen::Touch_Method(float seconds) {
    Touch_Disable();
    unschedule(&Screen::Touch_Enable);
    scheduleOnce(&Screen::Touch_Enable, seconds);
}

void Screen::sendScreenName(const std::string& name) { GoogleAnalytics::sendScreen("KDPW : " + name); }

void Screen::announce(const std::string& name) {
    sendScreenName(name);
    demoClass::JOVPromotion_ShowHomeScreenPopup(false);
    demoClass::JOVPromotion_HideMoreButton();
}

void Screen::openForPlay() {
    setTouchEnabled(true);
    scheduleOnce(&Screen::Start_Vocal, 1);
    scheduleOnce(&Screen::EnabledKeyBack, 1);
}

void Screen::logTouch(Vec2 finger) { logDebug("Vec2(POSX*%.0f,POSY*%.0f)", finger.x, finger.y); }

}  // namespace mira
