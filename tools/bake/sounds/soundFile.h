// Writes the two formats that the game ships, the same byte for byte at every bake.
#pragma once

#include <filesystem>

#include "bake/sounds/samples.h"

namespace bake {

void writeOgg(const std::filesystem::path& file, const Sound& sound);
void writeCaf(const std::filesystem::path& file, const Sound& sound);

}  // namespace bake
