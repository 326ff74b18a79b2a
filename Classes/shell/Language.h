// The texts that labels show, and the device's language.
#pragma once

#include <string>

namespace mira {

constexpr int kLanguageCount = 55;

/// The English text stored under `key`, or the key itself when the table lacks it. Also brings LanguageID
/// back to the player's stored choice, if there is one.
std::string JovMultiLanguageString(const std::string& key);

/// The device's language as an index; English when it is none that the game knows.
int getCurrentLanguageID();
inline int getCurrentLanguage() { return getCurrentLanguageID(); }

}  // namespace mira
