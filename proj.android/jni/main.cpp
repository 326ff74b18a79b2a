// The library's entry points: the start hook, and the native methods of the host's two classes. All but the
// hook are to be called on the thread that draws. See proj.android/README.md.
#include <memory>
#include <random>

#include "JniHost.h"
#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/AndroidJNI.h"
#include "shell/GameApplication.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

// The pasting sits one macro deeper than the callers, so that a prefix that is itself a macro is
// expanded first. Pasted directly in ENGINE_METHOD, the symbol would begin with the literal words
// MIRA_ENGINE_PREFIX.
#define MIRA_PASTE(prefix, name) prefix##name
#define MIRA_EXPORT(result, prefix, name) extern "C" JNIEXPORT result JNICALL MIRA_PASTE(prefix, name)
#define ENGINE_METHOD(result, name) MIRA_EXPORT(result, MIRA_ENGINE_PREFIX, name)
#define BRIDGE_METHOD(name) MIRA_EXPORT(void, MIRA_BRIDGE_PREFIX, name)

using namespace engine;

namespace {

/// Lives until the process ends, and is never destroyed: by then its GL context and the JVM may be gone.
struct Library {
    explicit Library(JavaVM* vm) : host(vm) {}

    mira::JniHost host;
    mira::GameApplication application;
    // Null until configure(), which brings the folders that it needs.
    std::unique_ptr<Engine> engine;
    // Set once, by the first usable surfaceChanged(). It implies that engine exists, so methods
    // that test it need not call isConfigured() too.
    bool isLaunched = false;
};

Library* library = nullptr;

// Relies on library being set: the JVM runs JNI_OnLoad while it loads the library, before it calls
// a native method.
bool isConfigured() {
    if (!library->engine) logError("the host must call configure() first");
    return library->engine != nullptr;
}

// Touches that come before the launch are dropped. Later ones are converted from surface to window
// coordinates first.
void touch(void (EventDispatcher::*event)(Vec2), float x, float y) {
    if (library->isLaunched) (dispatcher().*event)(director().toWindow({x, y}));
}

LogSink systemLog() {
#ifdef __ANDROID__
    return [](LogLevel level, const char* tag, const std::string& text) {
        __android_log_write(level == LogLevel::Error ? ANDROID_LOG_ERROR : ANDROID_LOG_DEBUG, tag,
                            text.c_str());
    };
#else
    return standardErrorSink(LogLevel::Debug);
#endif
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Comes first, so that the line logged next already goes to the system's log.
    setLogSink(systemLog());
    logTagged(LogLevel::Debug, "main", __func__);
    library = new Library(vm);
    return JNI_VERSION_1_6;
}

// The surface, the clock and input

ENGINE_METHOD(void, configure)(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder) {
    // A repeated call, as from an activity recreated in the same process, keeps the running engine
    // and its first folders.
    if (library->engine) return;
    const Engine::Config config{mira::toString(env, assetFolder),
                                mira::toString(env, dataFolder),
                                {1, 1},
                                std::random_device()(),
                                AudioOutput::Speakers};
    library->engine = std::make_unique<Engine>(config, library->host);
}

// Works before configure(), as it asks the application and not the engine. The Java side has to
// read the six numbers in this order.
ENGINE_METHOD(jintArray, glAttributes)(JNIEnv* env, jclass) {
    const GlAttributes wanted = library->application.glAttributes();
    const jint bits[] = {wanted.red, wanted.green, wanted.blue, wanted.alpha, wanted.depth, wanted.stencil};
    const jintArray array = env->NewIntArray(std::size(bits));
    // When the array could not be made, null is returned and the pending OutOfMemoryError surfaces
    // in Java.
    if (array) env->SetIntArrayRegion(array, 0, std::size(bits), bits);
    return array;
}

// A new surface can come with a new GL context, where names from the old one are meaningless.
ENGINE_METHOD(void, surfaceCreated)(JNIEnv*, jclass) { GlName::forgetAll(); }

ENGINE_METHOD(void, surfaceChanged)(JNIEnv*, jclass, jint width, jint height) {
    if (!isConfigured() || width <= 0 || height <= 0) return;
    // The size is set before the launch, so that the application starts with the real one.
    director().setSurfaceSize({float(width), float(height)});
    // exchange() returns the old value: the first valid size launches, and later ones, as after a
    // rotation, just change the size.
    if (!std::exchange(library->isLaunched, true)) library->engine->launch(library->application);
}

ENGINE_METHOD(void, frame)(JNIEnv*, jclass, jdouble seconds) {
    if (!library->isLaunched) return;
    // Negative and NaN times both fail the comparison and count as 0, so the clock does not run
    // backwards; the frame is still drawn.
    library->engine->advance(seconds > 0 ? seconds : 0);
    library->engine->draw();
}

ENGINE_METHOD(void, touchDown)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(&EventDispatcher::touchDown, x, y);
}
ENGINE_METHOD(void, touchMove)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(&EventDispatcher::touchMove, x, y);
}
ENGINE_METHOD(void, touchUp)(JNIEnv*, jclass, jfloat x, jfloat y) { touch(&EventDispatcher::touchUp, x, y); }

ENGINE_METHOD(void, backKey)(JNIEnv*, jclass) {
    if (library->isLaunched) dispatcher().backKey();
}

ENGINE_METHOD(jboolean, wantsAccelerometer)(JNIEnv*, jclass) {
    return library->isLaunched && dispatcher().isAccelerometerEnabled();
}

/// Takes the sensor's own values, in metres a second squared.
ENGINE_METHOD(void, accelerate)(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    constexpr float kGravity = 9.80665f;
    // Converts to units of gravity and flips the signs: a device lying face up reports z =
    // 9.80665, which is passed on as -1.
    if (library->isLaunched) dispatcher().accelerate({-x / kGravity, -y / kGravity, -z / kGravity});
}

ENGINE_METHOD(void, pause)(JNIEnv*, jclass) {
    if (library->isLaunched) library->application.onBackground();
}

ENGINE_METHOD(void, resume)(JNIEnv*, jclass) {
    if (library->isLaunched) library->application.onForeground();
}

// The bridge class

BRIDGE_METHOD(ScaleMyView)(JNIEnv* env, jclass, jstring number) {
    // Needs configure() but no launch, unlike the input methods above.
    if (isConfigured()) mira::AndroidJNI::ScaleMyView(mira::toString(env, number));
}

BRIDGE_METHOD(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    if (isConfigured()) mira::AndroidJNI::isAdColonyAdAvailable();
}

BRIDGE_METHOD(AdColonyVideoShown)(JNIEnv*, jclass) {
    if (isConfigured()) mira::AndroidJNI::AdColonyVideoShown();
}

BRIDGE_METHOD(saveShareCallback)(JNIEnv*, jclass) { mira::AndroidJNI::saveShareCallback(); }
BRIDGE_METHOD(MediaStop)(JNIEnv*, jclass) { mira::AndroidJNI::MediaStop(); }
