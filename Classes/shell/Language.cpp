/*
 * Looks up label texts in the shared table towerPositions, and turns the host's language code into
 * an index. The lookup refreshes LanguageID on the way, but the text it returns is the English one
 * whatever that index says.
 */
#include "shell/Language.h"

#include <algorithm>
#include <array>

#include "engine/host/JavaHost.h"
#include "engine/storage/Settings.h"
#include "shell/Common/Globals.h"
#include "shell/Common/SettingKeys.h"

namespace mira {
namespace {

/// A code's position is its language index, which players' settings store.
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

}  // namespace

std::string JovMultiLanguageString(const std::string& key) {
    const engine::Settings& settings = engine::settings();
    if (settings.getBool(keys::kHasChosenLanguage)) LanguageID = settings.getInt(keys::kChosenLanguage);
    // Until the table has been loaded, a label shows its key.
    if (!towerPositions) return key;
    const std::vector<engine::Plist>& texts = (*towerPositions)[key].items();
    // An entry with too few texts to reach the English one also falls back to the key.
    return texts.size() > kEnglish ? texts[kEnglish].text() : key;
}

int getCurrentLanguageID() {
    const auto found = std::ranges::find(kLanguageCodes, engine::javaHost().languageCode());
    // The distance from the front is the index, so "af" gives 1.
    return found != kLanguageCodes.end() ? int(found - kLanguageCodes.begin()) : kEnglish;
}

}  // namespace mira
