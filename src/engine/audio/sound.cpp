/*
 * Loads an encoded sound whole into memory and measures its length, and saves stretches of the mix
 * as float WAV files. Failures on either path end in an exception that names the file.
 */
#include "engine/audio/sound.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

#include "engine/audio/decoder.h"

namespace engine {
namespace {

std::string readBytes(const std::filesystem::path& file) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrank after it was measured fails here too, as a read that comes up short sets
    // the stream's fail state.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("Cannot read the sound {}", file.string()));
    }
    return bytes;
}

}  // namespace

SoundFile readSoundFile(const std::filesystem::path& folder, const std::string& path) {
    SoundFile sound{.path = path, .bytes = std::make_shared<const std::string>(readBytes(folder / path))};
    sound.length = Decoder(sound).length();
    return sound;
}

void writeWav(const std::filesystem::path& file, std::span<const float> mix) {
    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, mixChannels, mixRate);
    // Counts are in floats, not frames: 100 stereo frames must report 200 written.
    if (wav.error() || wav.write(mix.data(), std::ssize(mix)) != std::ssize(mix)) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), wav.strError()));
    }
}

}  // namespace engine
