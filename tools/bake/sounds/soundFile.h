// The two formats that the game ships, written the same byte for byte at every bake.
#pragma once

#include <filesystem>

#include "bake/sounds/samples.h"

namespace bake {

Sound readSound(const std::filesystem::path& path);

void writeOgg(const std::filesystem::path& file, const Sound& sound);

/// Starts the loop wherever it joins up best once decoded. Vorbis codes the two ends of a file apart, and the jump
/// between their errors would tick in a mellow tone.
void writeOggLoop(const std::filesystem::path& file, Sound loop);

void writeCaf(const std::filesystem::path& file, const Sound& sound);

}  // namespace bake
