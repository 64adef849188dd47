// One playback as an OpenAL source that is fed from a decoder and never changes its level abruptly.
// Internal to the mixer.
#pragma once

#include <array>

#include "engine/audio/cue.h"
#include "engine/audio/decoder.h"

namespace engine {

/// Only `prepare`, and destruction after it, need the renderer's OpenAL context to be current.
class Voice {
public:
    Voice(const Cue& cue, int resamplerIndex);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void steer(const VoiceControls& wanted);
    /// Fades to silence, after which the voice is finished.
    void release();
    [[nodiscard]] bool isFinished() const { return ended || (released && gain == 0); }

    /// Readies the source for the next few frames of the mix.
    void prepare(int frames);

private:
    void open();
    void feed();
    void enqueue(unsigned buffer);
    void aimAt(double level);
    void glide(int frames);

    Decoder decoder;
    bool looped;
    double pan;
    int resampler;
    VoiceControls controls;

    double gain = 0;
    double targetGain = 0;
    int glideFramesLeft = 0;
    bool released = false;
    bool ended = false;

    unsigned source = 0;
    std::array<unsigned, 3> buffers{};
};

}  // namespace engine
