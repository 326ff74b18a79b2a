/*
 * Turns each method into a static call on the host's Java analytics class, through one helper that
 * takes the method's name, its JNI signature and the arguments. When the host can't make the call,
 * the helper logs that and returns, so the caller is not told.
 */
#include "shell/GoogleAnalytics.h"

#include "HostSettings.h"
#include "engine/core/Log.h"
#include "engine/host/JavaHost.h"

namespace mira {
namespace {

using namespace engine;

constexpr const char* kLogTag = "GoogleAnalyticsJni";

// The signature lists the parameter types in brackets, then V for no result. It must agree with
// `arguments` in order and type.
void callAnalytics(const std::string& name, const char* signature, const std::vector<JavaValue>& arguments) {
    if (!javaHost().callStatic({host::kAnalyticsClass, name, signature}, arguments)) {
        logTagged(LogLevel::Debug, kLogTag, "Failed to find static method of " + name);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callAnalytics("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    logTagged(LogLevel::Debug, kLogTag, "called");
    callAnalytics("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    callAnalytics("setTrackUncaughtExceptions", "(Z)V", {on});
}
void GoogleAnalytics::setDispatchInterval(int seconds) {
    callAnalytics("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
    // The last parameter is I, a 32-bit Java int, so the long is narrowed to match it.
    callAnalytics("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                  {category, action, label, int(value)});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    callAnalytics("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

}  // namespace mira
