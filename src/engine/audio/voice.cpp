/*
 * Streams a decoder into an OpenAL source through a few buffers that are refilled in turn, and
 * moves the source's gain towards a target block by block. `steer` and `release` only record what
 * is wanted; `prepare` carries it out, opening the source on first use, refilling it, and then
 * gliding, pausing or starting it.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// A new level is reached in one game frame, so that levels set on every frame join into an unbroken line.
constexpr int glideFrames = mixRate / framesPerSecond;
constexpr int samplesPerBuffer = 4096;

}  // namespace

Voice::Voice(const Cue& cue, int resamplerIndex)
    : decoder(*cue.sound), looped(cue.looped), pan(cue.pan), resampler(resamplerIndex) {
    const bool startsMidway = cue.position > 0ms;
    if (startsMidway) decoder.seek(cue.position);
    steer(cue.controls);
    // A one-shot brings its own attack; anything else may begin on the crest of a wave.
    if (!looped && !startsMidway) gain = targetGain;
}

Voice::~Voice() {
    if (!source) return;
    // The source goes first, since OpenAL won't delete buffers that are still queued on one.
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
}

void Voice::steer(const VoiceControls& wanted) {
    controls = wanted;
    aimAt(controls.paused ? 0 : controls.gain);
}

void Voice::release() {
    released = true;
    aimAt(0);
}

void Voice::prepare(int frames) {
    if (!source) open();
    feed();
    if (ended) return;

    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A paused voice plays on until its glide has reached 0, and only then is the source paused.
    if (controls.paused && gain == 0) {
        if (state == AL_PLAYING) alSourcePause(source);
        return;
    }
    // OpenAL jumps straight to a source's first gain, so the glide waits for the second block.
    if (state != AL_INITIAL) glide(frames);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    // This also restarts a source that ran dry and stopped by itself before `feed` queued more.
    if (state != AL_PLAYING) alSourcePlay(source);
}

void Voice::open() {
    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    const double bearing = pan * std::numbers::pi / 2;
    // Pan 0 lands straight ahead at (0, 0, -1), pan 1 at the right, (1, 0, 0).
    alSource3f(source, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, decoder.channels() == mixChannels);
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler);
    for (const ALuint buffer : buffers) enqueue(buffer);
}

void Voice::feed() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        enqueue(buffer);
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // `enqueue` leaves out a buffer it has no samples for, so the queue empties once the last
    // samples have played.
    ended = queued == 0;
}

void Voice::enqueue(unsigned buffer) {
    std::array<float, samplesPerBuffer> samples;
    std::size_t filled = decoder.read(samples).size();
    // A loop of 1000 samples goes in four times, then 96 samples of a fifth pass.
    while (looped && filled < samples.size()) {
        decoder.seek(0ms);
        const std::size_t more = decoder.read(std::span(samples).subspan(filled)).size();
        // Without this, a sound with no samples would keep the loop going for ever.
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return;

    const ALenum format = decoder.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), filled * sizeof(float), decoder.rate());
    alSourceQueueBuffers(source, 1, &buffer);
}

void Voice::aimAt(double level) {
    // Asking for the same level again must not restart a glide under way.
    if (level == targetGain) return;
    targetGain = level;
    glideFramesLeft = glideFrames;
}

void Voice::glide(int frames) {
    // From 0 to 1 with 600 frames left, blocks of 200 give 1/3, 2/3 and exactly 1. Landing exactly
    // matters, as `prepare` and `isFinished` compare the gain with 0.
    gain = frames < glideFramesLeft ? gain + (targetGain - gain) * frames / glideFramesLeft : targetGain;
    glideFramesLeft = std::max(0, glideFramesLeft - frames);
}

}  // namespace engine
