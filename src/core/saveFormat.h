// The texts of the settings and progress files. Decoding trusts nothing: short lists are padded, nulls mean no value,
// numbers are brought into range, and a text of the wrong shape throws std::runtime_error with the reason.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/progress.h"
#include "core/settings.h"

namespace core {

/// Any JSON value that is shallow enough to copy and print safely.
nlohmann::json decodeJson(std::string_view text);

std::string encodeSettings(const Settings& settings);
Settings decodeSettings(std::string_view text);

std::string encodeProgress(const Progress& progress);
Progress decodeProgress(std::string_view text, const BarCapacities& levelBarValues);

/// Reads the older three-world layout, whose third world is now the fourth.
Progress decodeThreeWorldProgress(std::string_view text, const BarCapacities& levelBarValues);

}  // namespace core
