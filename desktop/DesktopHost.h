// Stands in for the Java host. It shows no adverts and sends nothing anywhere.
#pragma once

#include "engine/host/JavaHost.h"

namespace mira {

class DesktopHost : public engine::JavaHost {
public:
    bool callStatic(const engine::JavaMethod& method,
                    const std::vector<engine::JavaValue>& arguments) override;
    bool callOnResult(const engine::JavaMethod&, const std::string&) override { return true; }
    std::string languageCode() override;
    void showMessageBox(const std::string& text, const std::string& title) override;

    /// The player has pressed back on the title screen.
    bool wantsToClose() const { return wantsToClose_; }

private:
    bool wantsToClose_ = false;
};

}  // namespace mira
