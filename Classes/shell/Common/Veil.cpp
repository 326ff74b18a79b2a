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

void StandInVeil::standInFor(Ref<Node> popup) {
    popup_ = std::move(popup);
    setVisible(true);
}

void StandInVeil::update() {
    // The popup's actions of this step have run by now: it draws itself from its first scale above 0 on.
    if (popup_ && (popup_->scale() > 0 || !popup_->hasActions())) popup_ = nullptr;
    setVisible(popup_ != nullptr);
    Veil::update();
}

Ref<Veil> addVeil(Node* popup) { return popup->addChild(make<Veil>()); }

}  // namespace mira
