/*
 * Opens SDL's audio output, whose callback pulls samples from the renderer on a thread of its own.
 * Construction either ends with the device running or undoes the subsystem's start and throws.
 * Destruction first hands the renderer an empty update and keeps the callback running for a moment
 * before it closes the device.
 */
#include "engine/audio/soundDevice.h"

#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/mixRenderer.h"

namespace engine {
namespace {

constexpr int bufferFrames = 512;  // 12 ms
// Two buffers last 2 * 512 / 44100 s, about 23 ms, which leaves about 17 ms for the fade.
constexpr Millis farewell = 40ms;  // A voice's fade and two buffers

void fill(void* renderer, Uint8* room, int bytes) {
    // SDL counts bytes and the renderer floats: 512 stereo frames are 4096 bytes, or 1024 floats.
    static_cast<MixRenderer*>(renderer)->render({reinterpret_cast<float*>(room), bytes / sizeof(float)});
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints eight lines of its own, which would bury our one warning.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

SoundDevice::SoundDevice(MixRenderer& source) : renderer(source) {
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    const SDL_AudioSpec format{.freq = mixRate,
                               .format = AUDIO_F32SYS,
                               .channels = mixChannels,
                               .samples = bufferFrames,
                               .callback = fill,
                               .userdata = &renderer};
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!device) {
        // Copied before the quit, which may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    SDL_PauseAudioDevice(device, SDL_FALSE);
}

SoundDevice::~SoundDevice() {
    renderer.update({});
    std::this_thread::sleep_for(farewell);
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
