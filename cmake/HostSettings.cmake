# The Java host's classes and tracking id. Set them with -D to fit your own host.

set(MIRA_ACTIVITY_CLASS "org/mirasbigday/MiraActivity" CACHE STRING "The host's activity")
set(MIRA_BASE_ACTIVITY_CLASS "org/mirasbigday/BaseActivity" CACHE STRING "The class that shows interstitial adverts")
set(MIRA_VIDEO_AD_ACTIVITY_CLASS "org/mirasbigday/PlumoraActivityWithoutMoreRate" CACHE STRING "The class that shows video adverts")
set(MIRA_SURFACE_VIEW_CLASS "org/mirasbigday/GameSurfaceView" CACHE STRING "The host's GL surface view")
set(MIRA_BRIDGE_CLASS "org/mirasbigday/AndroidJNI" CACHE STRING "The bridge class")
set(MIRA_ANALYTICS_CLASS "org/mirasbigday/Analytics" CACHE STRING "The host's analytics class")
set(MIRA_ENGINE_CLASS "org/mirasbigday/GameEngine" CACHE STRING "The class that declares the surface, frame and input entry points")
set(MIRA_TRACKING_ID "UA-41857302-7" CACHE STRING "The analytics tracking id")

configure_file(Classes/shell/HostSettings.h.in generated/HostSettings.h @ONLY)
add_library(host_settings INTERFACE)
target_include_directories(host_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
