#include "shell/Common/Veil.h"

namespace mira {

Veil::Veil() : Sprite("PopUp_Bg.png") { scheduleUpdate(); }

void Veil::onEnter() {
    Sprite::onEnter();
    fit();
}

void Veil::fit() {
    const Node* popup = parent();
    if (!popup) return;
    const Transform toWindow = popup->worldTransform();
    const float width = toWindow.xAxis.length();
    const float height = toWindow.yAxis.length();
    // A popup at scale 0 draws nothing, its veil included.
    if (width == 0 || height == 0) return;
    setScale(1 / width, 1 / height);
    setPosition(popup->toLocal(kWindowCentre));
}

Ref<Veil> addVeil(Node* popup) { return popup->addChild(make<Veil>()); }

}  // namespace mira
