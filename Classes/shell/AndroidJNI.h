// The host's calls to the game: what the native methods of its bridge class do, free of JNI types.
#pragma once

#include <string>

namespace mira::AndroidJNI {

/// Asks for the scene to take (number + 1) percent of the height. Text that is no number counts as 0.
void ScaleMyView(const std::string& number);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
void MediaStop();

}  // namespace mira::AndroidJNI
