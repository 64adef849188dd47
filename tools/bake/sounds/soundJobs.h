// Plans the baking of every sound that the recipes name.
#pragma once

#include "bake/common/jobs.h"

namespace bake {

std::vector<Job> planSounds(const std::filesystem::path& sources, const std::filesystem::path& assets);

}  // namespace bake
