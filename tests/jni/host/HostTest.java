package org.mirasbigday;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Loads the library as an Android host would, and plays from the launch to the level map. */
public final class HostTest {
    static final List<String> calls = new ArrayList<>();

    private static final int WIDTH = 600;
    private static final int HEIGHT = 960;
    private static final boolean HAS_ANALYTICS = HostTest.class.getResource("Analytics.class") != null;

    private static Path settings;

    public static void main(String[] arguments) throws IOException {
        System.loadLibrary("test_surface");
        System.loadLibrary("mira");
        Path data = Files.createTempDirectory("mira-jni");
        settings = data.resolve("settings.json");
        try {
            launch(arguments[0], data);
            pauseAndLoseTheContext();
            squeeze();
            hearOfVideoAdverts();
            pressBackThenPlay();
        } finally {
            Files.deleteIfExists(settings);
            Files.delete(data);
        }
        System.err.println("all checks held");
    }

    private static void launch(String assets, Path data) {
        GameEngine.frame(1);
        AndroidJNI.ScaleMyView("89");
        check(calls.isEmpty(), "nothing happens before the folders are known");
        GameEngine.configure(assets, data.toString());
        AndroidJNI.ScaleMyView("89");
        expectCall("taskbarRemoveCallback");

        check(Arrays.equals(GameEngine.glAttributes(), new int[] {8, 8, 8, 8, 24, 8}), "the surface's attributes");
        createSurface();
        expectCall("call_multilang 13");
        expectCall("hideMore");
        if (HAS_ANALYTICS) expectCall("setTrackerWithTrackingId UA-41857302-7");
    }

    private static void pauseAndLoseTheContext() {
        GameEngine.pause();
        run(4);
        check(!calls.contains("mainScreenTrue"), "a paused game stays on the splash screen");
        int splash = TestSurface.rgbAt(WIDTH / 2, HEIGHT / 2);
        createSurface();
        run(0.1);
        check(splash != 0 && TestSurface.rgbAt(WIDTH / 2, HEIGHT / 2) == splash, "a new context shows the same picture");

        GameEngine.resume();
        run(4);
        expectCall("mainScreenTrue");
        expectCall("showMore");
        if (HAS_ANALYTICS) expectCall("sendScreen KDPW : MainScreen");
    }

    private static void squeeze() throws IOException {
        AndroidJNI.ScaleMyView("74");
        run(0.6);
        check(settingsSoonContain("\"Scale_Ratio\": 0.75"), "the squeeze is stored");
        check(TestSurface.rgbAt(WIDTH / 2, HEIGHT - 2) != 0, "the top edge stays");
        check(TestSurface.rgbAt(WIDTH / 2, 2) == 0, "the banner's strip is free");

        for (String noNumber : new String[] {null, "9".repeat(400), "banner"}) {
            AndroidJNI.ScaleMyView(noNumber);
            run(0.6);
            check(TestSurface.rgbAt(WIDTH / 2, HEIGHT / 2) == 0, "what is no number counts as 0");
            AndroidJNI.ScaleMyView("99");
            run(0.6);
            check(TestSurface.rgbAt(WIDTH / 2, 2) != 0, "the scene fills the surface again");
        }
    }

    private static void hearOfVideoAdverts() throws IOException {
        AndroidJNI.isAdColonyAdAvailable();
        expectCall("showMessageBox AdColony ad Available");
        check(settingsSoonContain("\"isAdColonyAdAvailable\": true"), "the advert is noted");
        AndroidJNI.AdColonyVideoShown();
        check(settingsSoonContain("\"isAdColonyAdAvailable\": false"), "the advert is used up");
        AndroidJNI.saveShareCallback();
        AndroidJNI.MediaStop();
    }

    private static void pressBackThenPlay() {
        check(!GameEngine.wantsAccelerometer(), "the title screen needs no sensor");
        GameEngine.accelerate(0, 9.8f, 0);
        GameEngine.backKey();
        run(0.1);
        expectCall("getInstance");

        final float playX = 278;
        final float playY = 860;
        GameEngine.touchDown(playX, playY);
        GameEngine.touchMove(playX + 1, playY);
        GameEngine.touchUp(playX + 1, playY);
        run(3);
        expectCall("showInterstitialAd");
        if (HAS_ANALYTICS) expectCall("sendScreen KDPW : LevelScreen");
    }

    private static void createSurface() {
        check(TestSurface.create(WIDTH, HEIGHT), "there is a GL context");
        GameEngine.surfaceCreated();
        GameEngine.surfaceChanged(WIDTH, HEIGHT);
    }

    private static void run(double seconds) {
        final double frameSeconds = 0.05;
        for (long frame = Math.round(seconds / frameSeconds); frame > 0; --frame) GameEngine.frame(frameSeconds);
    }

    private static void expectCall(String call) { check(calls.contains(call), call + " is among " + calls); }

    /** The game writes its settings on a thread of its own, a moment after the change. */
    private static boolean settingsSoonContain(String text) throws IOException {
        final long deadline = System.nanoTime() + 5_000_000_000L;
        while (true) {
            if (Files.exists(settings) && Files.readString(settings).contains(text)) return true;
            if (System.nanoTime() > deadline) return false;
            try {
                Thread.sleep(5);
            } catch (InterruptedException stopped) {
                return false;
            }
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("not so: " + what);
    }
}
