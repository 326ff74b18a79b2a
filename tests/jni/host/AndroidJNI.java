package org.mirasbigday;

final class AndroidJNI {
    static native void ScaleMyView(String number);
    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();
    static native void saveShareCallback();
    static native void MediaStop();

    static void taskbarRemoveCallback() { HostTest.calls.add("taskbarRemoveCallback"); }
}
