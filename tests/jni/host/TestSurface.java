package org.mirasbigday;

/** A windowless GL context, current on the calling thread. */
final class TestSurface {
    /** Destroys the context before it, if any. */
    static native boolean create(int width, int height);
    static native int rgbAt(int x, int yFromBottom);
}
