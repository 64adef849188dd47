/*
 * Plays single sounds by name, and fades the looping music in and out on a channel of its own.
 */
#include "shell/sounds.h"

namespace shell {

void Sounds::play(std::string_view name, const engine::PlayOptions& options) {
    if (switches.isUsingSound) SFXChannel = mixer.play(mixer.loadSound(format.path(name)), options);
}

void Sounds::startMusic(core::Random& random) {
    if (!switches.isUsingBGM) return;
    mixer.setVolume(channels::music, 0);
    mixer.play(mixer.loadSound(format.path("Tumbaloo_Music")), {.channel = channels::music, .looped = true});
    mixer.seek(channels::music, engine::Millis(random.random(1, 60000)));
}

void Sounds::pauseBGM() {
    constexpr auto fadeTime = 1000ms;
    mixer.fade(channels::music, 0, fadeTime);
    // Pausing at once would cut the fade off.
    pendingPause.after(fadeTime, [this] { mixer.pause(channels::music); });
}

void Sounds::resumeBGM() {
    // Without this, a resume within a second of `pauseBGM` would be paused again by the callback
    // still waiting.
    pendingPause.clear();
    mixer.resume(channels::music);
    mixer.setVolume(channels::music, 0);
    mixer.fade(channels::music, musicVolume, 5000ms);
}

}  // namespace shell
