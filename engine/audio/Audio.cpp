/*
 * Keeps a record for each effect under a growing id, and one for the music, while Mixer voices
 * make the sound. Both kinds go through start(), which checks the file, notes it in the journal,
 * fetches the shared clip and opens a voice. Without a mixer the records are kept with no voice,
 * so looping() still works in a silent game.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Cache.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Ref<Mixer::Clip> loadClip(const std::string& file) {
    return assetCache().get<Mixer::Clip>(file, [&]() -> Ref<Mixer::Clip> {
        const std::optional<Sound> sound = Sound::load(file);
        return sound ? make<Mixer::Clip>(*sound) : nullptr;
    });
}

}  // namespace

void Audio::Playing::setPaused(bool paused) {
    isPaused = paused;
    if (voice) voice->setPaused(paused);
}

void Audio::Playing::setVolume(float volume) const {
    // The sound's own gain is kept apart from the shared volume: 0.5 at volume 0.8 plays at 0.4.
    if (voice) voice->setGain(gain * volume);
}

Audio::Playing Audio::start(const std::string& file, bool loop, float pitch, float pan, float gain,
                            float volume) {
    if (file.empty()) return {};
    if (!files().exists(file)) {
        reportMissing(file, "no such sound");
        return {};
    }
    journal().noteSound(file);
    Playing playing{file, nullptr, gain, loop};
    if (const Ref<Mixer::Clip> clip = mixer_ ? loadClip(file) : nullptr) {
        playing.voice = std::make_unique<Mixer::Voice>(clip, loop, pitch, pan, gain * volume);
    }
    return playing;
}

EffectId Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Ended effects are cleared out only here, when the next one starts. A loop without a voice
    // stays until it is stopped, so that looping() can name it.
    std::erase_if(effects_, [](const auto& entry) {
        const Playing& effect = entry.second;
        return effect.voice ? effect.voice->hasEnded() : !effect.loops;
    });
    effects_[++lastId_] = start(file, loop, pitch, pan, gain, effectsVolume_);
    return lastId_;
}

void Audio::setEffectsPaused(bool paused) {
    for (auto& [id, effect] : effects_) effect.setPaused(paused);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, effect] : effects_) effect.setVolume(effectsVolume_);
}

// Assigning the new record destroys the old voice, which ends the previous track. An empty name
// therefore just stops the music.
void Audio::playMusic(const std::string& file) { music_ = start(file, true, 1, 0, 1, musicVolume_); }

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    music_.setVolume(musicVolume_);
}

std::vector<std::string> Audio::looping() const {
    std::vector<std::string> names;
    if (isMusicPlaying()) names.push_back(music_.file);
    for (const auto& [id, effect] : effects_) {
        if (effect.loops && !effect.isPaused) names.push_back(effect.file);
    }
    return names;
}

}  // namespace engine
