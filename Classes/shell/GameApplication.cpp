#include "shell/GameApplication.h"

#include "HostSettings.h"
#include "engine/core/Cache.h"
#include "engine/render/Font.h"
#include "shell/SplashScreen.h"

namespace mira {
namespace {

constexpr int kLevelCount = 6;
constexpr int kMiniGameCount = 4;
constexpr int kStartingDiamonds = 20;

void chooseLanguage() {
    const bool hasChosen = settings().getBool(keys::kHasChosenLanguage);
    LanguageID = hasChosen ? settings().getInt(keys::kChosenLanguage) : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(kEnglish);
    towerPositions = Plist::load("MultiLanguage.plist");
}

/// Numbered keys from 1000 up to "SpineResetData" each name a flag to clear.
void resetSkeletonFlags() {
    constexpr int kFirst = 1000;
    constexpr int kMost = 1000;  // A damaged count must not hold up the launch.
    const int last = std::min(settings().getInt("SpineResetData"), kFirst + kMost);
    for (int i = kFirst; i <= last; ++i)
        settings().set("SpineDataFlag_" + settings().getString(std::to_string(i)), false);
    settings().set("SpineIndex", 1);
    settings().set("IsAppOpenFirsTime_Spine", false);
    settings().set("SpineResetData", kFirst);
}

void resetBanner() {
    settings().set("AdScaleRatio", 1.0f);
    settings().set(keys::kSceneScale, 1.0f);
    settings().set(keys::kBannerAtBottom, true);
}

void welcomeNewPlayer() {
    settings().set(keys::kCoins, 0);
    settings().set("Progress_Count", 0.0f);
    settings().set("Level_Count", 0);
    for (int game = 1; game <= kMiniGameCount; ++game) settings().set(keys::highScore(game), 0);
    settings().set(keys::kDiamonds, kStartingDiamonds);
    settings().set(keys::kLevel, 1);
    settings().set(keys::kBandageUnlocked, false);
    for (int level = 1; level <= kLevelCount; ++level) settings().set(keys::levelHint(level), 1);
    // Last, so that a start that is cut short is a first start again.
    settings().set(keys::kHasLaunched, true);
}

bool isNarrowDisplay(Size pixels) {
    constexpr Size kNarrow[] = {{320, 568}, {640, 1136}, {750, 1334}, {1242, 2208}};
    const Size upright{std::min(pixels.width, pixels.height), std::max(pixels.width, pixels.height)};
    return std::ranges::count(kNarrow, upright) > 0;
}

}  // namespace

void GameApplication::onLaunch() {
    chooseLanguage();
    resetSkeletonFlags();
    resetBanner();
    GoogleAnalytics::setTrackerWithTrackingId(host::kTrackingId);
    if (!settings().getBool(keys::kHasLaunched)) welcomeNewPlayer();
    settings().flush();

    rawtime = std::time(nullptr);
    timeinfo = std::localtime(&rawtime);
    I5_Width = isNarrowDisplay(director().surfaceSize()) ? 44 : 0;
    director().setDesignSize(kWindow);
    // Every scene change draws the round mask, and nearly every popup the veil: decoded once, at launch, they
    // don't hold up the first frame of each.
    for (const char* picture : {"RoundFadeMask.png", "PopUp_Bg.png"})
        assetCache().keep(Texture::load(picture));
    // Nearly every screen writes, and the font keeps the letters that it has drawn.
    assetCache().keep(Font::load(kFont));

    Ref<Scene> splash = SplashScreen::createScene();
    logDebug("Checking..1");
    director().replaceScene(std::move(splash));
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadJOVPromotion();
}

void GameApplication::onBackground() {
    // The system may end a game in the background without a word.
    settings().finishWriting();
    director().pause();
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void GameApplication::onForeground() {
    logDebug("Back in the foreground");
    director().resume();
    audio().resumeAllEffects();
    audio().resumeMusic();
}

}  // namespace mira
