// Sound effects, and one looped track of music. Both outlive scenes, as do their volumes.
#pragma once

#include <map>

#include "engine/audio/Mixer.h"

namespace engine {

/// Starts at 1 and is never reused, so 0 can stand for none and stopping a stale id does nothing.
using EffectId = unsigned;

class Audio {
public:
    explicit Audio(AudioOutput output) : mixer_(Mixer::open(output)) {}

    /// An empty file name is silence.
    EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopEffect(EffectId id) { effects_.erase(id); }
    void stopAllEffects() { effects_.clear(); }
    void pauseAllEffects() { setEffectsPaused(true); }
    void resumeAllEffects() { setEffectsPaused(false); }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// From its beginning, in place of the present track.
    void playMusic(const std::string& file);
    void stopMusic() { music_ = {}; }
    void pauseMusic() { music_.setPaused(true); }
    void resumeMusic() { music_.setPaused(false); }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    bool isMusicPlaying() const { return !music_.file.empty() && !music_.isPaused; }

    /// The music and the looped effects that are playing.
    std::vector<std::string> looping() const;
    /// Null when the game is silent.
    Mixer* mixer() const { return mixer_.get(); }

private:
    struct Playing {
        std::string file;
        std::unique_ptr<Mixer::Voice> voice;
        float gain = 1;
        bool loops = false;
        bool isPaused = false;

        void setPaused(bool paused);
        void setVolume(float volume) const;
    };

    Playing start(const std::string& file, bool loop, float pitch, float pan, float gain, float volume);
    void setEffectsPaused(bool paused);

    std::unique_ptr<Mixer> mixer_;
    std::map<EffectId, Playing> effects_;
    Playing music_;
    EffectId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

Audio& audio();

}  // namespace engine
