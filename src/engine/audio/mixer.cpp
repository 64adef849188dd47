/*
 * Keeps the state of every channel, moves it on by the time given to advance, and sends the
 * renderer a full list of cues at each step. Calls such as play, stop and setVolume change only
 * that state, so they are heard from the next publish. A cue's id carries the meaning: a new one
 * starts a voice, and one that is missing fades away. With a renderer but no sound device, each
 * step also renders its own stretch into `captured`. With neither, fades and positions still
 * advance, so playbacks end on time in silence.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/audio/mixRenderer.h"
#include "engine/audio/soundDevice.h"

namespace engine {
namespace {

/// Keeps rounding errors in a sum of frames from making something end a whole frame late.
constexpr Millis slack{1e-6};

double clampVolume(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

// 2500 ms in a sound of 1000 ms gives 500. std::fmod keeps the sign, so seek raises negative
// positions to 0 first.
Millis wrap(Millis position, Millis length) {
    return Millis(std::fmod(position.count(), length.count()));
}

}  // namespace

Mixer::Mixer(std::filesystem::path resourceFolder, AudioOutput output) : folder(std::move(resourceFolder)) {
    if (output == AudioOutput::silent) return;
    renderer = std::make_unique<MixRenderer>();
    if (output == AudioOutput::captured) return;
    try {
        device = std::make_unique<SoundDevice>(*renderer);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "Warning: no sound device, so there will be no sound ({})\n", error.what());
        // A renderer without a device means capturing to step, which would then pile up samples.
        renderer.reset();
    }
}

Mixer::~Mixer() = default;

Sound Mixer::loadSound(const std::string& path) {
    Sound sound = sounds[path].lock();
    // The map holds weak pointers, so a sound is read again once its last user has let go of it.
    if (!sound) sounds[path] = sound = std::make_shared<const SoundFile>(readSoundFile(folder, path));
    return sound;
}

int Mixer::play(Sound sound, const PlayOptions& options) {
    if (!sound) throw std::invalid_argument("Cannot play a sound that is not loaded");
    const int number = options.channel ? *options.channel : claimPoolChannel();
    Channel& channel = at(number);
    // A running fade-out would stop the new sound too. Any other fade carries on into it.
    if (channel.fade && channel.fade->thenStop) channel.fade.reset();
    channel.cueId = ++lastCueId;
    channel.playback = {.sound = std::move(sound),
                        .channel = number,
                        .looped = options.looped,
                        .pitch = options.pitch,
                        .pan = std::clamp(options.pan, -1.0, 1.0)};
    if (onPlay) onPlay(*channel.playback);
    return number;
}

// The claimed channel is reset, so no volume or fade of its last user carries over. A seek renews
// the cue id, so it also makes a sound count as young.
int Mixer::claimPoolChannel() {
    // A free channel, or failing that the one whose sound is oldest.
    const auto claimed = std::ranges::min_element(channels.begin() + planChannels, channels.end(), {},
                                                  [](const Channel& each) { return each.playback ? each.cueId : 0; });
    *claimed = {};
    // Channel numbers are one above the index: index 0 is channel 1.
    return static_cast<int>(claimed - channels.begin()) + 1;
}

void Mixer::stop(int channel) {
    at(channel).playback.reset();
    at(channel).fade.reset();
}

void Mixer::pause(int channel) {
    if (auto& playback = at(channel).playback) playback->paused = true;
}

void Mixer::resume(int channel) {
    if (auto& playback = at(channel).playback) playback->paused = false;
}

void Mixer::seek(int channel, Millis position) {
    auto& playback = at(channel).playback;
    if (!playback) return;
    const Millis length = playback->sound->length;
    // At or past the end an unlooped sound simply ends, while a looped one wraps round.
    if (!playback->looped && position >= length) return playback.reset();
    playback->position = wrap(std::max<Millis>(position, 0ms), length);
    // To the renderer this is a new playback, which it cross-fades with the old one.
    at(channel).cueId = ++lastCueId;
}

void Mixer::setPitch(int channel, double pitch) {
    if (auto& playback = at(channel).playback) playback->pitch = pitch;
}

void Mixer::setVolume(int channel, double volume) {
    at(channel).volume = clampVolume(volume);
    // A fade left running would overwrite this volume at the next step.
    at(channel).fade.reset();
}

double Mixer::volume(int channel) const {
    return at(channel).volume;
}

void Mixer::fade(int channel, double to, Millis duration) {
    // Starts from the volume of this moment, so replacing a fade midway makes no jump.
    at(channel).fade = {.from = volume(channel), .to = clampVolume(to), .duration = duration};
}

void Mixer::fadeOut(int channel, Millis duration) {
    at(channel).fade = {.from = volume(channel), .to = 0, .duration = duration, .thenStop = true};
}

void Mixer::setMasterVolume(double volume) {
    master = clampVolume(volume);
}

void Mixer::pauseAll() {
    allPaused = true;
    // Published here so that the pause does not wait for the next advance.
    publish();
}

void Mixer::resumeAll() {
    allPaused = false;
    publish();
}

void Mixer::advance(Millis elapsed) {
    // In frames, so that a long stretch sounds the same as many short ones.
    for (; elapsed > frameLength + slack; elapsed -= frameLength) step(frameLength);
    // The rest may be 0, and the step still publishes what changed since the last one.
    step(elapsed);
}

void Mixer::step(Millis elapsed) {
    // Fades and positions stand still while all is paused, but a capture still gets the full time
    // and so keeps the pause's length.
    const Millis played = allPaused ? 0ms : elapsed;
    for (Channel& channel : channels) channel.advanceFade(played);
    // Between the two loops on purpose: the cues carry the faded volume, but the position at which
    // this stretch begins.
    publish();
    if (renderer && !device) capture(elapsed);
    for (Channel& channel : channels) channel.advancePlayback(played);
}

void Mixer::Channel::advanceFade(Millis elapsed) {
    if (!fade) return;
    fade->elapsed += elapsed;
    // A duration of 0 fails this test at once, so the division is never by zero.
    if (fade->elapsed + slack < fade->duration) {
        volume = std::lerp(fade->from, fade->to, fade->elapsed / fade->duration);
        return;
    }
    volume = fade->to;
    if (fade->thenStop) playback.reset();
    fade.reset();
}

void Mixer::Channel::advancePlayback(Millis elapsed) {
    if (!playback || playback->paused) return;
    // At pitch 2, 10 ms of play use up 20 ms of the sound.
    playback->position += elapsed * playback->pitch;
    if (playback->looped) {
        playback->position = wrap(playback->position, playback->sound->length);
    } else if (playback->position + slack >= playback->sound->length) {
        playback.reset();
    }
}

void Mixer::publish() {
    if (!renderer) return;
    std::vector<Cue> cues;
    for (const Channel& channel : channels) {
        // Paused playbacks are sent too, since the renderer would release a voice whose cue is
        // left out.
        if (!channel.playback) continue;
        const Playback& playing = *channel.playback;
        cues.push_back({
            .id = channel.cueId,
            .sound = playing.sound,
            .position = playing.position,
            .looped = playing.looped,
            .pan = playing.pan,
            .controls = {.gain = channel.volume * master,
                         .pitch = playing.pitch,
                         .paused = playing.paused || allPaused},
        });
    }
    renderer->update(cues);
}

void Mixer::capture(Millis elapsed) {
    framesOwed += elapsed / 1s * mixRate;
    // The fraction carries over: 2.4 frames owed render 2 and leave 0.4. Rounding 2.5 up leaves
    // -0.5, which could round to -1 next time, hence the floor of 0.
    const long frames = std::max(0L, std::lround(framesOwed));
    framesOwed -= frames;
    captured.resize(captured.size() + frames * mixChannels);
    renderer->render(std::span(captured).last(frames * mixChannels));
}

std::optional<Playback> Mixer::playback(int channel) const {
    return at(channel).playback;
}

bool Mixer::isPlaying(int channel) const {
    const auto& playing = at(channel).playback;
    return playing && !playing->paused && !allPaused;
}

int Mixer::loadedSoundCount() const {
    // Entries outlive their sounds, so the map's size would count too many.
    return std::ranges::count_if(sounds, [](const auto& entry) { return !entry.second.expired(); });
}

std::vector<float> Mixer::takeCaptured() {
    return std::exchange(captured, {});
}

}  // namespace engine
