// The machine's sound output, which pulls the mix from a renderer on a thread of its own. Internal to the mixer.
#pragma once

#include <cstdint>

namespace engine {

class MixRenderer;

class SoundDevice {
public:
    /// Throws when there is no device. The renderer must outlive this object.
    explicit SoundDevice(MixRenderer& source);
    /// Lets whatever still sounds fade away first.
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    MixRenderer& renderer;
    std::uint32_t device = 0;
};

}  // namespace engine
