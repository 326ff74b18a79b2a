// One playing card. It is two sprites in one place, a back and a face, and turns by narrowing one to nothing
// and widening the other.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class Card {
public:
    static constexpr const char* kBlank = "AlphaMemoryBlnkCrd.png";
    static constexpr int kFaceCount = 14;
    static std::string pictureOf(int face) { return formatText("Card_Type_%d_No_%d.png", 1, face); }

    /// Face down, and off the table until it is dealt. Faces count from 1.
    Card(Node* table, int face, Vec2 slot, float scale);

    int face() const { return faceNumber_; }
    Vec2 slot() const { return face_->position(); }
    bool isFaceDownUnder(const Rect& fingertip) const;
    /// It has never been turned back, and still bears its question mark.
    bool isFresh() const { return questionMark_->isVisible(); }

    void deal(float delay);
    void turnUp(std::function<void()> then);
    void turnBack(std::function<void()> then);
    /// Pulses, and stays face up and dimmed.
    void retire();

private:
    int faceNumber_;
    float scale_;
    Ref<Sprite> face_;
    Ref<Sprite> picture_;
    Ref<Sprite> back_;
    Ref<Sprite> questionMark_;
};

}  // namespace mira
