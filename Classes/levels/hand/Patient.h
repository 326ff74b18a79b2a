// Mira as she watches her finger being treated: her moods, her winces and her voice.
#pragma once

#include <initializer_list>

#include "levels/treatment/Sounds.h"

namespace mira::hand {

class Patient : public Node {
public:
    /// She starts out sad, beside the close-up of her hand, with something new to do every few seconds.
    Patient();

    /// Stops her fidgeting, so that she keeps doing what she does now.
    void holdStill() { unschedule(&Patient::idel_aniamtion); }
    /// Drops whatever she is doing for this. Her next fidget ends it.
    void react(const std::string& animation, bool loop);
    /// Winces once at the ointment's cold touch.
    void shiver();
    /// Winces once at a stitch.
    void flinch();

    // A lasting pain is shown once, however often it is reported, until she has calmed down.
    void suffer(const std::string& animation, const std::string& voice);
    void whimper(const std::string& voice);
    /// Her pain is over. She keeps her pose until her next fidget.
    void relax();

    /// After a tool has done its work.
    void toRest();
    /// After a tool has been let go.
    void toNormal();
    /// From now on her fidgets are happy ones.
    void cheerUp();
    /// Ends all fidgeting, and laughs in a second.
    void rejoice();

    /// Takes her mended hand back from the close-up, and moves to the middle, smiling.
    void takeBow();

    void logAnimations() const { PrintAllAnimation(girl_); }
    Voice& voice() { return girlVoice_; }

private:
    void idel_aniamtion();
    void happy_animation();
    void normal_animation();
    void laugh_animation();

    void play(std::initializer_list<const char*> animations);
    void fidgetAfter(float seconds);
    float lengthOf(const std::string& animation) const { return GetAnimationDuration(girl_, animation); }

    Ref<Skeleton> girl_;
    Voice girlVoice_;
    bool painActive_ = false;
};

}  // namespace mira::hand
