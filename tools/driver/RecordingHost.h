// A Java host that only notes what it is asked.
#pragma once

#include "engine/host/JavaHost.h"

namespace mira {

struct HostCall {
    std::string method;
    std::vector<engine::JavaValue> arguments{};

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public engine::JavaHost {
public:
    bool callStatic(const engine::JavaMethod& method,
                    const std::vector<engine::JavaValue>& arguments) override {
        // Keeps the method's name and arguments and reports success, so the caller sees a call
        // that worked.
        calls.push_back({method.name, arguments});
        return true;
    }
    bool callOnResult(const engine::JavaMethod& getter, const std::string& name) override {
        // Noted as two calls without arguments, first the getter and then `name`.
        return callStatic(getter, {}) && callStatic({{}, name, {}}, {});
    }
    std::string languageCode() override { return language; }
    void showMessageBox(const std::string& text, const std::string& title) override {
        calls.push_back({"showMessageBox", {text, title}});
    }

    // In the order in which they were made. Grows until Driver::takeEvents() swaps it for an empty
    // list.
    std::vector<HostCall> calls;
    std::string language = "en";
};

}  // namespace mira
