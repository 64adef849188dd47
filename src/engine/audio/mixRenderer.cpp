#include "engine/audio/mixRenderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

/// OpenAL smooths a change of gain over one block at best, so blocks are short and the voices do the gliding.
constexpr std::size_t blockFrames = 64;

/// Makes a context current on this thread alone, so that several mixers can share a process.
class CurrentContext {
public:
    explicit CurrentContext(ALCcontext* context) { alcSetThreadContext(context); }
    ~CurrentContext() { alcSetThreadContext(nullptr); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;
};

/// Every note is a loop played faster, and the default resampler makes the high ones alias audibly.
int findBestResampler() {
    for (int index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index)) == "23rd order Sinc") return index;
    }
    return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

}  // namespace

class MixRenderer::Loopback {
public:
    Loopback() {
        // clang-format off
        constexpr std::array attributes{ALC_FREQUENCY, mixRate,
                                        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                        ALC_HRTF_SOFT, ALC_FALSE,
                                        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                        0};
        // clang-format on
        if (device) context.reset(alcCreateContext(device.get(), attributes.data()));
        if (!context) throw std::runtime_error("OpenAL cannot render to memory");
        const CurrentContext current(context.get());
        resampler = findBestResampler();
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcLoopbackOpenDeviceSOFT(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    int resampler = 0;
};

MixRenderer::MixRenderer() : loopback(std::make_unique<Loopback>()) {}

MixRenderer::~MixRenderer() {
    const CurrentContext current(loopback->context.get());
    voices.clear();
}

void MixRenderer::update(std::span<const Cue> cues) {
    // Opening a decoder takes a moment, for which the sound device must not be kept waiting.
    std::map<int, Voice> newcomers;
    for (const Cue& cue : cues) {
        if (cue.id > newestId) newcomers.try_emplace(cue.id, cue, loopback->resampler);
    }
    if (!newcomers.empty()) newestId = newcomers.rbegin()->first;

    const std::scoped_lock lock(mutex);
    voices.merge(newcomers);
    for (auto& [id, voice] : voices) {
        const auto cue = std::ranges::find(cues, id, &Cue::id);
        if (cue == cues.end()) {
            voice.release();
        } else {
            voice.steer(cue->controls);
        }
    }
}

void MixRenderer::render(std::span<float> room) {
    const std::scoped_lock lock(mutex);
    const CurrentContext current(loopback->context.get());
    while (room.size() >= mixChannels) {
        const std::size_t frames = std::min(blockFrames, room.size() / mixChannels);
        for (auto& [id, voice] : voices) voice.prepare(frames);
        alcRenderSamplesSOFT(loopback->device.get(), room.data(), frames);
        std::erase_if(voices, [](const auto& entry) { return entry.second.isFinished(); });
        room = room.subspan(frames * mixChannels);
    }
}

}  // namespace engine
