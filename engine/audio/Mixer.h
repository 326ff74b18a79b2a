// The sound device, through OpenAL.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AudioOutput {
    /// Nothing is decoded or heard.
    None,
    Speakers,
    /// Mixed only when asked, into memory.
    Loopback,
};

class Mixer {
public:
    static constexpr int kLoopbackRate = 44100;

    /// A sound that the device holds.
    class Clip : public Object {
    public:
        explicit Clip(const Sound& sound);
        ~Clip() override;

        unsigned buffer = 0;
    };

    /// One playing of a clip, which ends with the voice.
    class Voice {
    public:
        Voice(Ref<Clip> clip, bool loop, float pitch, float pan, float gain);
        Voice(const Voice&) = delete;
        ~Voice();

        void setGain(float gain) const;
        void setPaused(bool paused) const;
        bool hasEnded() const;

    private:
        int state() const;

        Ref<Clip> clip_;
        unsigned source_ = 0;
    };

    /// Null, after one warning, when there is no such device.
    static std::unique_ptr<Mixer> open(AudioOutput output);
    Mixer(void* device, void* context) : device_(device), context_(context) {}
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// The next stretch of a loopback mix, in stereo.
    std::vector<float> mix(float seconds);

private:
    // Untyped, since versions of OpenAL disagree on the names of their structures.
    void* device_;
    void* context_;
};

}  // namespace engine
