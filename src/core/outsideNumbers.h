// Numbers from files that players and servers write. Each is checked against its range before it is converted, since
// a double that the type can't hold converts to anything at all.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/console.h"

namespace core {

template <class Number>
struct NumberRange {
    Number least;
    Number most;
};

/// The value, when it is a number in the range. Else no value.
std::optional<double> numberIn(const nlohmann::json& value, NumberRange<double> range);
/// Likewise, and it must be whole.
std::optional<int> numberIn(const nlohmann::json& value, NumberRange<int> range);

/// The whole number under the key of a record. Without one, the fallback. With anything but a whole number in the
/// range, the fallback too, after a line on the console that names the file and the key.
int numberAt(const nlohmann::json& record, std::string_view key, NumberRange<int> range, int fallback,
             std::string_view file, const Console& console);

}  // namespace core
