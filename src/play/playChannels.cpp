/*
 * Passes volumes to the mixer and remembers the last one asked for on each channel. A pause fades
 * the mixer alone and leaves the remembered volumes as they were, which is how `resume` knows
 * where to return.
 */
#include "play/playChannels.h"

#include "shell/sounds.h"

namespace play {
namespace {

constexpr int firstChannel = shell::channels::firstChord;
constexpr int lastChannel = shell::channels::last;

}  // namespace

PlayChannels::~PlayChannels() {
    for (int channel = firstChannel; channel <= lastChannel; ++channel) mixer.stop(channel);
}

void PlayChannels::loop(int channel, const std::string& path, double pitch, double pan) {
    // The volume is zeroed before the sound starts, so that nothing is heard until a later call
    // raises it.
    setVolume(channel, 0);
    if (!isUsingSound) return;
    mixer.play(mixer.loadSound(path), {.channel = channel, .looped = true, .pitch = pitch, .pan = pan});
}

void PlayChannels::setVolume(int channel, double volume) {
    allVolumes[channel] = volume;
    mixer.setVolume(channel, volume);
}

void PlayChannels::fade(int channel, double volume, engine::Millis time) {
    allVolumes[channel] = volume;
    mixer.fade(channel, volume, time);
}

void PlayChannels::pause() {
    // This calls the mixer's fade, since the class's own would overwrite the remembered volumes
    // with 0.
    for (int channel = firstChannel; channel <= lastChannel; ++channel) mixer.fade(channel, 0, 1000ms);
}

void PlayChannels::resume() {
    for (int channel = firstChannel; channel <= lastChannel; ++channel) mixer.fade(channel, allVolumes[channel], 500ms);
}

void PlayChannels::fadeAllOut() {
    // The class's own fade records 0 as well, so a later `resume` leaves these channels silent.
    for (int channel = firstChannel; channel <= lastChannel; ++channel) fade(channel, 0, 1000ms);
}

}  // namespace play
