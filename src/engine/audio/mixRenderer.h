// Makes the mix's samples with an OpenAL loopback device, for a sound device and a capture alike.
// Internal to the mixer.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/cue.h"
#include "engine/audio/voice.h"

namespace engine {

class MixRenderer {
public:
    /// Throws when OpenAL can't render to memory.
    MixRenderer();
    ~MixRenderer();

    /// Says all that should sound from now on. New playbacks start, and those left out fade away.
    void update(std::span<const Cue> cues);

    /// Fills the room with the next stretch of the mix. May be called from another thread than `update`.
    void render(std::span<float> room);

private:
    class Loopback;

    std::unique_ptr<Loopback> loopback;
    int newestId = 0;
    std::mutex mutex;  ///< Guards the voices.
    std::map<int, Voice> voices;
};

}  // namespace engine
