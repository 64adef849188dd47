// Sound files in memory, and the format of the mix that they end up in.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/time/duration.h"

namespace engine {

/// The mix is interleaved stereo, left first, in floats from -1 to 1.
inline constexpr int mixRate = 44100;
inline constexpr int mixChannels = 2;

/// A sound stays encoded and is streamed from memory as it plays, so that loading costs next to nothing
/// and a short loop and the long music are the same kind of thing.
struct SoundFile {
    std::string path;  ///< From the resource folder.
    Millis length{};
    std::shared_ptr<const std::string> bytes;
};

/// Freed when its last holder has let go and its last playback has ended.
using Sound = std::shared_ptr<const SoundFile>;

/// Throws when the file is missing or is not a mono or stereo sound.
SoundFile readSoundFile(const std::filesystem::path& folder, const std::string& path);

/// Saves a stretch of the mix. Throws when the file can't be written.
void writeWav(const std::filesystem::path& file, std::span<const float> mix);

}  // namespace engine
