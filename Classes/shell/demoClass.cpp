/*
 * Turns the game's requests into calls on Java classes, made through javaHost() with a class path,
 * a method name and a JNI signature. Small helpers build the three usual shapes: a static activity
 * method that returns the activity, and void methods with no argument or with one string. The
 * signature must match the Java method exactly, because JNI looks methods up by name and signature
 * together. ScaleMyView_Global is the exception, as it works on the running scene.
 */
#include "shell/demoClass.h"

#include "HostSettings.h"
#include "engine/host/JavaHost.h"
#include "shell/Common/Globals.h"
#include "shell/Common/Prelude.h"
#include "shell/Common/SettingKeys.h"

namespace mira {
namespace {

/// The activity's own static methods all return it.
JavaMethod activityMethod(const char* name) {
    // A class path of a/b/C gives the signature ()La/b/C; for no arguments and an object of that
    // class as the result.
    return {host::kActivityClass, name, formatText("()L%s;", host::kActivityClass)};
}

void callActivity(const char* name) { javaHost().callStatic(activityMethod(name), {}); }
void callHost(const char* classPath, const char* name) {
    javaHost().callStatic({classPath, name, "()V"}, {});
}

void callHost(const char* classPath, const char* name, const std::string& text) {
    javaHost().callStatic({classPath, name, "(Ljava/lang/String;)V"}, {text});
}

}  // namespace

void demoClass::JOVPromotion_ShowMoreButton() { callActivity("showMore"); }
void demoClass::JOVPromotion_HideMoreButton() { callActivity("hideMore"); }
void demoClass::JOVPromotion_ShowHomeScreenPopup(bool shown) {
    callActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}
void demoClass::My_LanguageCodeIs(int index) {
    // The Java method takes a string, so index 3 is sent as the text "3".
    callHost(host::kActivityClass, "call_multilang", std::to_string(index));
}
void demoClass::ShowFullScreenAd() { callHost(host::kBaseActivityClass, "showInterstitialAd"); }
void demoClass::Open_Share_Sheet() { callHost(host::kBridgeClass, "SaveImageAndroidJNI", kShareImage); }
void demoClass::getInstance() { callActivity("getInstance"); }
void demoClass::taskbarRemoveCallback() { callHost(host::kBridgeClass, "taskbarRemoveCallback"); }
void demoClass::StartRecording(const std::string& text) {
    callHost(host::kBridgeClass, "StartRecording", text);
}
void demoClass::StopRecording() { callHost(host::kBridgeClass, "StopRecording"); }
void demoClass::saveToGallry(const std::string& text) {
    callHost(host::kBridgeClass, "SaveImageToGallery", text);
}
// Goes through the result of getAd, not through a static method, so it needs callOnResult.
void demoClass::Show_Banner() { javaHost().callOnResult(activityMethod("getAd"), "adshow"); }
void demoClass::Hide_Banner() { javaHost().callOnResult(activityMethod("getAd"), "adhide"); }
void demoClass::setMultiTouchOn(bool on) {
    callHost(host::kSurfaceViewClass, on ? "multitouchon" : "multitouchoff");
}
void demoClass::ShowAdColonyAd() { callHost(host::kVideoAdActivityClass, "showAdColonyVideoAd"); }
// Reads a stored setting; the host is not asked at this moment.
bool demoClass::isAdcolonyAdAvailable() { return settings().getBool(keys::kVideoAdAvailable); }
void demoClass::notifyResume() { callHost(host::kBridgeClass, "resumeCallback"); }

float demoClass::GetAdScaleRatio() { return scale; }

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    // With no scene running there is nothing to squeeze, and scale keeps its old value.
    if (!scene) return;
    // The edge away from the banner stays where it is.
    scene->setAnchor({0.5f, settings().getBool(keys::kBannerAtBottom) ? 1.0f : 0.0f});
    scale = ScalePixels / 100;
    logDebug("Scale : %f", scale);
    // A scene already at this height is left alone, so a repeated call doesn't play the squeeze
    // again.
    if (scene->scaleY() == scale) return;
    scene->setScaleY(1);
    scene->runAction(scaleTo(0.5f, 1, scale));
    settings().store(keys::kSceneScale, scale);
}

}  // namespace mira
