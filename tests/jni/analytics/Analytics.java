package org.mirasbigday;

final class Analytics {
    static void setTrackerWithTrackingId(String id) { HostTest.calls.add("setTrackerWithTrackingId " + id); }
    static void sendScreen(String name) { HostTest.calls.add("sendScreen " + name); }
}
