// Turns a sound in memory into samples, a piece at a time. Internal to the mixer.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/sound.h"

namespace engine {

class Decoder {
public:
    /// Throws when the bytes are not a mono or stereo sound.
    explicit Decoder(const SoundFile& sound);
    Decoder(Decoder&&) noexcept;
    ~Decoder();

    [[nodiscard]] int channels() const;
    [[nodiscard]] int rate() const;
    [[nodiscard]] Millis length() const;

    void seek(Millis position);

    /// Returns the part of the room that it filled with interleaved samples, which is empty at the end.
    std::span<float> read(std::span<float> room);

private:
    struct File;
    std::unique_ptr<File> file;
};

}  // namespace engine
