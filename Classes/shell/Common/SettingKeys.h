// The names under which progress and choices are stored. Players' saved games depend on them.
#pragma once

#include <string>

namespace mira::keys {

constexpr const char* kHasLaunched = "IsAppFirstTime";
constexpr const char* kCoins = "Coin_Count";
constexpr const char* kDiamonds = "Diamond_Score";
/// The highest unlocked level.
constexpr const char* kLevel = "Level_Number";
constexpr const char* kBandageUnlocked = "BandageUnlocked";
constexpr const char* kHasChosenLanguage = "IsLocalAppLanguage";
constexpr const char* kChosenLanguage = "MyMultiLanguageID";
constexpr const char* kSceneScale = "Scale_Ratio";
constexpr const char* kBannerAtBottom = "Ad_Gravity_Bottom";
constexpr const char* kVideoAdAvailable = "isAdColonyAdAvailable";

/// 1 until the level's button has been tapped, then 2.
inline std::string levelHint(int level) { return "IndicationValue" + std::to_string(level); }
inline std::string highScore(int game) { return "HighScore_Level" + std::to_string(game); }

}  // namespace mira::keys
