/*
 * Checks JSON numbers against a range before they are used; the whole-number version builds on the
 * one for doubles, and numberAt adds the lookup, the fallback and the report.
 */
#include "core/outsideNumbers.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace core {

std::optional<double> numberIn(const nlohmann::json& value, NumberRange<double> range) {
    if (!value.is_number()) return std::nullopt;
    // Any JSON number converts to a double without fault, if not always exactly, so the range is checked there.
    const auto number = value.get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(number >= range.least && number <= range.most)) return std::nullopt;
    return number;
}

std::optional<int> numberIn(const nlohmann::json& value, NumberRange<int> range) {
    const std::optional<double> number =
        numberIn(value, NumberRange<double>{static_cast<double>(range.least), static_cast<double>(range.most)});
    // 3.0 passes as 3, while 3.5 is refused rather than rounded.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

int numberAt(const nlohmann::json& record, std::string_view key, NumberRange<int> range, int fallback,
             std::string_view file, const Console& console) {
    const auto found = record.find(key);
    // A missing key and a null are normal, so neither is reported.
    if (found == record.end() || found->is_null()) return fallback;
    if (const std::optional<int> number = numberIn(*found, range)) return *number;
    console.err(fmt::format("In {}, \"{}\" is not a whole number from {} to {}, so it is {}", file, key, range.least,
                            range.most, fallback));
    return fallback;
}

}  // namespace core
