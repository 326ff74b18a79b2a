/*
 * Passes the host's notices on to the game: a requested height goes into a shared global and from
 * there to the scene, a video ad's state goes into the settings, and the remaining calls are only
 * logged.
 */
#include "shell/AndroidJNI.h"

#include <climits>
#include <cstdlib>

#include "engine/host/JavaHost.h"
#include "shell/Common/Globals.h"
#include "shell/Common/Prelude.h"
#include "shell/Common/SettingKeys.h"
#include "shell/demoClass.h"

namespace mira::AndroidJNI {
namespace {

/// Reads as atoi() does, but a number too long for an int counts as no number.
int leadingNumber(const std::string& text) {
    // Reading stops at the first character that is no digit, so "90%" gives 90, and text without a
    // leading number gives 0.
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return number >= INT_MIN && number <= INT_MAX ? int(number) : 0;
}

void noteVideoAd(const char* message, bool isAvailable) {
    javaHost().showMessageBox(message, message);
    settings().store(keys::kVideoAdAvailable, isAvailable);
}

}  // namespace

void ScaleMyView(const std::string& number) {
    const int percent = leadingNumber(number);
    // "89" makes this 90. It is stored before either call below, so both find the new value.
    ScalePixels = float(percent) + 1;
    director().runningScene() ? demoClass::ScaleMyView_Global() : demoClass::taskbarRemoveCallback();
    logDebug("%d View Scale", percent);
}

void isAdColonyAdAvailable() { noteVideoAd("AdColony ad Available", true); }
void AdColonyVideoShown() { noteVideoAd("AdColony Video Compelte", false); }
void saveShareCallback() { logDebug("Sharing Done"); }
void MediaStop() { logDebug("Media stopped"); }

}  // namespace mira::AndroidJNI
