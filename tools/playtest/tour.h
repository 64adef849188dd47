// `playtest tour`: a screenshot of every screen of both editions, and the sound of one played level of each, for
// looking the game over as a demanding player would.
#pragma once

#include <filesystem>
#include <ostream>

namespace playtest {

/// Writes the pictures and sounds into `folder`, and names each file on `out` as it is written.
void tour(const std::filesystem::path& folder, std::ostream& out);

}  // namespace playtest
