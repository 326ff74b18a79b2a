// Forwards to the host's analytics class. Where the host has none, that is logged and the game goes on.
#pragma once

#include <string>

namespace mira {

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int seconds);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value);
    static void setCustomDimension(int index, const std::string& value);
};

}  // namespace mira
