// The state that screens share. It lasts for the run; what must last longer is in the settings.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Plist.h"

namespace mira {

// Language.

constexpr int kEnglish = 13;
inline int LanguageID = kEnglish;
inline bool isMultiLanguagePopupOpen = false;
/// The text table.
inline std::optional<engine::Plist> towerPositions;

// Layout. Every display gets the tall-screen layout, so most of this is the same everywhere.

constexpr bool isIphone5 = true;
/// The tall-screen layout moves things up or down by multiples of this.
constexpr int I5_Height = 44;
/// The vertical scale of buttons.
constexpr float BtnScaleY = 0.85f;
/// Shifts parts of the level map on a few narrow displays.
inline int I5_Width = 0;

// The host's banner.

/// The height, in percent, that the host last asked the scene to take.
inline float ScalePixels = 100;
/// The vertical factor of the last banner squeeze.
inline float scale = 1;

// The title screen's switches: 1 on, 0 off.

inline int music = 1;
inline int effects = 1;

// Where the player is.

/// The level being played, 1 to 6; 0 outside the levels.
inline int which_level = 0;
/// The highest unlocked level.
inline int whichLevel = 0;
inline bool isLevelScreen = false;
inline bool isMainScreen = false;
inline bool isinlevel = false;
/// A level's own popup is showing.
inline bool ispopupopen = false;
/// The bar's leave-level popup is showing.
inline bool ispopupopen_level = false;

// The nose level.

/// The last nose scene has finished, and the first has yet to notice.
inline int Is_viewdone = 0;
/// The pictures of the plasters that the last nose scene has stuck on her nose, top first, for the first
/// scene to show on her as she laughs at the end.
inline std::vector<std::string> nosePlasters;
inline bool isBandageUnlocked = false;

// The mini-games.

/// 1 matching cards, 2 plane, 3 frogs, 4 fruit; 0 on the hub.
inline int Which_mini_game = 0;
/// The last game played.
inline int minigamenumber = 0;
inline int MemoryLevel = 1;
inline int memory_score = 0;
/// The diamond counts that the hub compares to see whether a game earned any.
inline int CompareDim = 0;
inline int CompareDim1 = 0;

// The date: that of the launch, until the next local-time conversion refreshes what timeinfo points to.

inline std::time_t rawtime = 0;
inline std::tm* timeinfo = nullptr;

}  // namespace mira
