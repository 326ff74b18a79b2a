// What every screen and popup of the game is built on: the input switches and the opening routine.
#pragma once

#include "shell/Common/Common.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Language.h"
#include "shell/demoClass.h"

namespace mira {

class Screen : public Layer {
public:
    /// Builds the screen. create() runs it once, right after the constructor.
    virtual void init() {}

    // All input of all layers, the back key included. The switch outlives the scene.

    void Touch_Enable() { dispatcher().setEnabled(true); }
    void Touch_Disable() { dispatcher().setEnabled(false); }
    /// Off now, and on again after this long, in place of any earlier promise of this screen's. A screen that
    /// locks only its own touches says so here.
    virtual void Touch_Method(float seconds);

    // Only this layer's touches.

    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }

    void EnabledKeyBack() { setBackKeyEnabled(true); }

protected:
    /// Sends the analytics name "KDPW : <name>".
    static void sendScreenName(const std::string& name);
    /// Sends the name, tells the host that the title screen is not up, and hides its promotion button.
    static void announce(const std::string& name);
    /// Listens for touches now; after a second, runs Start_Vocal() and listens for the back key.
    void openForPlay();
    /// The opening voice line or music.
    virtual void Start_Vocal() {}

    /// Logs the point, which helps with laying out. Overrides call logTouch() themselves.
    void onTouchEnded(Vec2 finger) override { logTouch(finger); }
    static void logTouch(Vec2 finger);
};

/// Gives a screen its create() and createScene():  class Noseview : public Creatable<Noseview, NoseScene>
template <class Self, class Base = Screen>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Arguments>
    static Ref<Self> create(Arguments&&... arguments) {
        Ref<Self> screen = make<Self>(std::forward<Arguments>(arguments)...);
        static_cast<Screen&>(*screen).init();
        return screen;
    }

    static Ref<Scene> createScene() {
        Ref<Scene> scene = make<Scene>();
        scene->addChild(create());
        return scene;
    }
};

}  // namespace mira
