// Decides what each picture source bakes to.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/common/jobs.h"

namespace bake {

/// The jobs for a source folder laid out as assets/pictures/README.md describes.
std::vector<Job> planPictures(const std::filesystem::path& sources, const std::filesystem::path& assets);

}  // namespace bake
