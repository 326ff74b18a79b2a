/*
 * Answers the game's host calls on a desktop by logging them. Two are acted on by method name:
 * getInstance raises the flag that ends the game loop, and SaveImageAndroidJNI prints where the
 * picture is.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include <iostream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace mira {

using namespace engine;

bool DesktopHost::callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    // Stays null when there is no argument or the first is not a string.
    const std::string* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
    logDebug("host: %s(%s)", method.name.c_str(), text ? text->c_str() : "");
    if (method.name == "getInstance") wantsToClose_ = true;
    if (method.name == "SaveImageAndroidJNI" && text) {
        std::cout << "The picture to share is saved as " << files().writableFolder() << *text << std::endl;
    }
    return true;
}

std::string DesktopHost::languageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed; an empty code means no preference was found.
    std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return code;
}

void DesktopHost::showMessageBox(const std::string& text, const std::string& title) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace mira
