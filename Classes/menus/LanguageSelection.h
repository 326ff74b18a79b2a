// The popup in which the player picks a language. A choice is stored and leads back to the title screen.
#pragma once

#include "shell/Screen.h"

namespace mira {

class LanguageSelection : public Creatable<LanguageSelection> {
public:
    void init() override;

private:
    Ref<Button> addButton(const std::string& image, Vec2 position, int tag);
    void onTouchEnded(Vec2 finger) override { logDebug("POSX*%0.2f,POSY*%0.2f", finger.x, finger.y); }
    void Button_TouchMethod(const Button& button);
    void choose(int language);
    void close();
    void navigate() { isMultiLanguagePopupOpen = false; }
};

}  // namespace mira
