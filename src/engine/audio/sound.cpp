#include "engine/audio/sound.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

#include "engine/audio/decoder.h"

namespace engine {

SoundFile readSoundFile(const std::filesystem::path& folder, const std::string& path) {
    const std::ifstream stream(folder / path, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("Cannot open the sound {}", (folder / path).string()));
    std::ostringstream contents;
    contents << stream.rdbuf();

    SoundFile sound{.path = path, .bytes = std::make_shared<const std::string>(std::move(contents).str())};
    sound.length = Decoder(sound).length();
    return sound;
}

void writeWav(const std::filesystem::path& file, std::span<const float> mix) {
    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, mixChannels, mixRate);
    if (wav.error() || wav.write(mix.data(), std::ssize(mix)) != std::ssize(mix)) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), wav.strError()));
    }
}

}  // namespace engine
