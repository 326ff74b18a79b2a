// The GL surface that Android would give the Java test host.
#include <GLES2/gl2.h>
#include <jni.h>

#include "engine/core/Color.h"
#include "engine/host/WindowlessContext.h"

extern "C" JNIEXPORT jboolean JNICALL Java_org_mirasbigday_TestSurface_create(JNIEnv*, jclass, jint width,
                                                                              jint height) {
    // Survives between calls, so a later call can find the surface made before.
    static engine::WindowlessContext* context = nullptr;  // Outlives the JVM's threads.
    // On the first call this deletes null, which does nothing.
    delete context;
    context = engine::WindowlessContext::create({float(width), float(height)}).release();
    return context != nullptr;
}

extern "C" JNIEXPORT jint JNICALL Java_org_mirasbigday_TestSurface_rgbAt(JNIEnv*, jclass, jint x,
                                                                         jint yFromBottom) {
    engine::Color pixel;
    // GL writes four bytes straight into the Color, so its layout must be r, g, b, a.
    glReadPixels(x, yFromBottom, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // Alpha is dropped: {255, 0, 32} gives 0xFF0020.
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}
