package org.mirasbigday;

final class BaseActivity {
    static void showInterstitialAd() { HostTest.calls.add("showInterstitialAd"); }
}
