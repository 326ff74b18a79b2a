// The game's calls to its host: promotion, adverts, sharing and the banner. One that the host lacks does
// nothing.
#pragma once

#include <string>

namespace mira {

/// In the writable folder.
constexpr const char* kShareImage = "Image_Save.png";

class demoClass {
public:
    demoClass() = delete;

    static void JOVPromotion_ShowMoreButton();
    static void JOVPromotion_HideMoreButton();
    /// Whether the title screen is up.
    static void JOVPromotion_ShowHomeScreenPopup(bool shown);
    static void My_LanguageCodeIs(int index);
    static void ShowFullScreenAd();
    /// Write kShareImage first.
    static void Open_Share_Sheet();
    /// The title screen's back key: the host may close the game.
    static void getInstance();

    /// Squeezes the running scene to ScalePixels percent of its height, to leave room for a banner.
    static void ScaleMyView_Global();
    static float GetAdScaleRatio();
    static void taskbarRemoveCallback();

    static void StartRecording(const std::string& text);
    static void StopRecording();
    static void saveToGallry(const std::string& text);
    static void Show_Banner();
    static void Hide_Banner();
    static void setMultiTouchOn(bool on);
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static void notifyResume();

    // The host sees to these by itself, and answers no questions.
    static void Initialize_AdmobBanner() {}
    static void LoadJOVPromotion() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const std::string& /*name*/) { return false; }
};

}  // namespace mira
