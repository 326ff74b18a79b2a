// Image buttons, and the menu that makes them answer to touches.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Button : public Sprite {
public:
    using Handler = std::function<void(Button&)>;

    Button(std::string normalImage, std::string selectedImage, Handler handler);

    void setNormalImage(std::string image);

private:
    friend class Menu;

    void setSelected(bool selected) { setImage(selected ? selectedImage_ : normalImage_); }

    std::string normalImage_;
    std::string selectedImage_;
    Handler handler_;
};

/// Add buttons as its children. One fires when a touch that began on a button ends on it. The menu swallows
/// those touches, and ignores all while it is hidden.
class Menu : public Layer {
public:
    Menu();

private:
    bool onTouchBegan(Vec2 finger) override;
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    Button* buttonAt(Vec2 finger) const;
    void select(Button* button);

    Ref<Button> selected_;
};

}  // namespace engine
