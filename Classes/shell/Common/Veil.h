// The dim cover behind a popup.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

/// Spans the whole window whatever the scale of the popup that holds it, so that a popup growing in or
/// shrinking away never leaves the window's edges bare. It is drawn only while the popup is.
class Veil : public Sprite {
public:
    Veil();

protected:
    void onEnter() override;
    /// The popup's own scale has changed by now, in every step, and drawing comes after.
    void update() override { fit(); }

private:
    void fit();
};

/// Keeps the window dim for a popup that is on its way but not drawn yet, so that the popup before it can go
/// at once without a bare frame between the two. Hidden the rest of the time.
class StandInVeil : public Veil {
public:
    StandInVeil() { setVisible(false); }

    /// From now until `popup` shows, or stops coming.
    void standInFor(Ref<Node> popup);

protected:
    void update() override;

private:
    Ref<Node> popup_;
};

/// A veil at the back of `popup`.
Ref<Veil> addVeil(Node* popup);

}  // namespace mira
