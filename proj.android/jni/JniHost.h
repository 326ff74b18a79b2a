// Calls the host's Java methods through JNI. No call leaves an exception pending or a local reference behind.
#pragma once

#include <jni.h>

#include "engine/host/JavaHost.h"

namespace mira {

class JniHost : public engine::JavaHost {
public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    bool callStatic(const engine::JavaMethod& method,
                    const std::vector<engine::JavaValue>& arguments) override;
    bool callOnResult(const engine::JavaMethod& getter, const std::string& name) override;
    std::string languageCode() override;
    void showMessageBox(const std::string& text, const std::string& title) override;

private:
    JavaVM* vm_;
};

/// Empty for null.
std::string toString(JNIEnv* env, jstring text);

}  // namespace mira
