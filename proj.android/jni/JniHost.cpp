/*
 * Runs calls into Java inside a short-lived Excursion, which looks up the thread's JNIEnv, opens a
 * frame for local references and closes it at the end. Within an excursion, a call yields an
 * optional object that can be the target of the next call. Pending Java exceptions are cleared on
 * the way, since few JNI functions may be called while one is pending. References die with their
 * excursion, so text has to be copied out before it ends.
 */
#include "JniHost.h"

#include <optional>

#include "HostSettings.h"
#include "engine/core/Log.h"

namespace mira {
namespace {

using namespace engine;

/// One excursion into Java. The local references made during it go when it ends.
class Excursion {
public:
    explicit Excursion(JavaVM* vm) {
        constexpr jint kMostReferences = 16;
        // Fails on a thread that is not attached to the JVM. hasFrame_ then stays false, which
        // makes callStatic() give up before it touches env_.
        if (vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) return;
        hasFrame_ = env_->PushLocalFrame(kMostReferences) == JNI_OK;
        // A failed PushLocalFrame leaves an OutOfMemoryError pending.
        swallowException();
    }
    Excursion(const Excursion&) = delete;
    ~Excursion() {
        if (hasFrame_) env_->PopLocalFrame(nullptr);
    }

    JNIEnv* env() const { return env_; }

    /// Nothing when there is no such method; else what it returned, null if that was void or it threw.
    std::optional<jobject> callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
        if (!hasFrame_) return std::nullopt;
        const jclass type = env_->FindClass(method.classPath.c_str());
        // An unknown class leaves an exception pending, which must be cleared before the next
        // lookup.
        if (swallowException()) return std::nullopt;
        const jmethodID id = env_->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
        if (swallowException()) return std::nullopt;

        std::vector<jvalue> values;
        for (const JavaValue& argument : arguments) values.push_back(toJava(argument));
        jobject result = nullptr;
        // The signature decides the kind of call: "(I)V" is void, and whatever else is taken to
        // return an object, so a method that returns a primitive does not fit here.
        if (method.signature.ends_with(")V")) {
            env_->CallStaticVoidMethodA(type, id, values.data());
        } else {
            result = env_->CallStaticObjectMethodA(type, id, values.data());
        }
        // A throw still counts as a call made: the optional holds null, and JniHost::callStatic()
        // reports true.
        return threw(method.name) ? nullptr : result;
    }

    /// For a method without arguments.
    std::optional<jobject> callOn(std::optional<jobject> object, const std::string& name,
                                  const std::string& signature) {
        // Covers both a first call that was not made and one that returned null.
        if (!object || !*object) return std::nullopt;
        const jmethodID id =
            env_->GetMethodID(env_->GetObjectClass(*object), name.c_str(), signature.c_str());
        if (swallowException()) return std::nullopt;
        jobject result = nullptr;
        if (signature.ends_with(")V")) {
            env_->CallVoidMethod(*object, id);
        } else {
            result = env_->CallObjectMethod(*object, id);
        }
        return threw(name) ? nullptr : result;
    }

private:
    jvalue toJava(const JavaValue& argument) {
        jvalue value{};
        // At most one of the three tests matches, so a single member of the union is written.
        if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
        if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
        if (const auto* text = std::get_if<std::string>(&argument))
            value.l = env_->NewStringUTF(text->c_str());
        // NewStringUTF can run out of memory; the argument is then null.
        swallowException();
        return value;
    }

    bool swallowException() {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionClear();
        return true;
    }

    bool threw(const std::string& name) {
        if (!swallowException()) return false;
        logError("the host's %s threw an exception", name.c_str());
        return true;
    }

    JNIEnv* env_ = nullptr;
    bool hasFrame_ = false;
};

}  // namespace

bool JniHost::callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    return Excursion(vm_).callStatic(method, arguments).has_value();
}

bool JniHost::callOnResult(const JavaMethod& getter, const std::string& name) {
    Excursion java(vm_);
    // Both calls share one excursion, because the getter's result would not outlive its own.
    return java.callOn(java.callStatic(getter, {}), name, "()V").has_value();
}

std::string JniHost::languageCode() {
    Excursion java(vm_);
    const auto locale = java.callStatic({"java/util/Locale", "getDefault", "()Ljava/util/Locale;"}, {});
    const auto code = java.callOn(locale, "getLanguage", "()Ljava/lang/String;");
    // On an unattached thread env() is null, but so is the text, and toString() returns before
    // using env.
    return toString(java.env(), static_cast<jstring>(code.value_or(nullptr)));
}

void JniHost::showMessageBox(const std::string& text, const std::string& title) {
    callStatic({host::kEngineClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
               {text, title});
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* letters = env->GetStringUTFChars(text, nullptr);
    if (!letters) {
        env->ExceptionClear();
        return {};
    }
    // The letters belong to the JVM until released, so the copy comes first.
    std::string copy = letters;
    env->ReleaseStringUTFChars(text, letters);
    return copy;
}

}  // namespace mira
