/*
 * Opens an OpenAL device and context, and plays clips on it through voices. A Clip owns a buffer
 * of samples, and a Voice owns a source that plays it and holds a reference to the clip. The calls
 * that make clips and voices name no context, so they need the one that open() has made current.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The sound libraries tell standard error of every device that they try and can't open. A player needs
/// only the one line that says the game is silent.
class QuietStandardError {
public:
    QuietStandardError() {
        // Flushed before each switch, so that buffered text goes where it was meant to go.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        // Nothing was redirected if the constructor gave up early, so there is nothing to put
        // back.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

ALCdevice* openSpeakers() {
    const QuietStandardError quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

Mixer::Clip::Clip(const Sound& sound) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 ALsizei(sound.samples.size() * sizeof(int16_t)), sound.rate);
}

Mixer::Clip::~Clip() { alDeleteBuffers(1, &buffer); }

Mixer::Voice::Voice(Ref<Clip> clip, bool loop, float pitch, float pan, float gain) : clip_(std::move(clip)) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, ALint(clip_->buffer));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcef(source_, AL_PITCH, pitch);
    const float side = std::clamp(pan, -1.0f, 1.0f);
    // Places the sound on a half circle of radius 1 in front of the listener, so panning doesn't
    // change its distance. A pan of 0.6 gives a depth of -0.8. The clamp above keeps the root
    // real.
    alSource3f(source_, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    setGain(gain);
    alSourcePlay(source_);
}

// The source goes before clip_ is released, since OpenAL won't delete a buffer that a source still
// uses.
Mixer::Voice::~Voice() { alDeleteSources(1, &source_); }

void Mixer::Voice::setGain(float gain) const { alSourcef(source_, AL_GAIN, gain); }

void Mixer::Voice::setPaused(bool paused) const {
    if (paused) alSourcePause(source_);
    // Only a paused source is started, because playing one that is running or has stopped would
    // begin it again.
    if (!paused && state() == AL_PAUSED) alSourcePlay(source_);
}

bool Mixer::Voice::hasEnded() const { return state() == AL_STOPPED; }

int Mixer::Voice::state() const {
    // Stays as it is if the query fails, so a voice without a usable source counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    if (output == AudioOutput::None) return nullptr;
    const bool isLoopback = output == AudioOutput::Loopback;
    if (ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakers()) {
        if (ALCcontext* context = alcCreateContext(device, isLoopback ? kLoopbackFormat : nullptr)) {
            alcMakeContextCurrent(context);
            return std::make_unique<Mixer>(device, context);
        }
        alcCloseDevice(device);
    }
    logError("no sound device; the game will be silent");
    return nullptr;
}

Mixer::~Mixer() {
    // The order matters: a context should not be current when it is destroyed, and a device can't
    // be closed while it has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

std::vector<float> Mixer::mix(float seconds) {
    // Part frames are dropped. Half a second is 22050 frames, or 44100 floats with left and right
    // in turn.
    const auto frames = ALCsizei(seconds * kLoopbackRate);
    std::vector<float> samples(size_t(frames) * 2);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_), samples.data(), frames);
    return samples;
}

}  // namespace engine
