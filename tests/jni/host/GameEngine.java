package org.mirasbigday;

/** The library's entry points for the surface, the clock and input. */
final class GameEngine {
    static native void configure(String assetFolder, String dataFolder);
    static native int[] glAttributes();
    static native void surfaceCreated();
    static native void surfaceChanged(int width, int height);
    static native void frame(double seconds);
    static native void touchDown(float x, float y);
    static native void touchMove(float x, float y);
    static native void touchUp(float x, float y);
    static native void backKey();
    static native boolean wantsAccelerometer();
    static native void accelerate(float x, float y, float z);
    static native void pause();
    static native void resume();

    static void showMessageBox(String text, String title) { HostTest.calls.add("showMessageBox " + text); }
}
