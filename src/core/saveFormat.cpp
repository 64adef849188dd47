/*
 * Converts settings and progress to JSON text and back. Decoding goes through a Record, which
 * checks the type of each value it is asked for: missing values get defaults, numbers out of range
 * are clamped, and a wrong type or a list that is too long throws, so that a caller gets a
 * complete result or none. Progress has two layouts; the older one is read by the same code and
 * its levels are then moved to their present numbers.
 */
#include "core/saveFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace core {
namespace {

using nlohmann::json;

constexpr int maxNesting = 32;
constexpr int maxSavedLevels = 50'000;  // More than a year of play without a break.
// Must fit in an int, since toJson converts whole numbers up to this size to one.
constexpr double maxEnergy = 1e9;

// The depth is how many more levels are allowed. With 32 at the root, 32 nested lists pass and a
// 33rd, even an empty one, is refused; the recursion stops there as well.
bool nestsDeeperThan(const json& value, int depth) {
    if (!value.is_structured()) return false;
    return depth == 0 || std::any_of(value.begin(), value.end(),
                                     [&](const json& entry) { return nestsDeeperThan(entry, depth - 1); });
}

std::string barKey(int bar) {
    return fmt::format("bar{}", bar);
}

/// A JSON object, read key by key.
class Record {
public:
    explicit Record(std::string_view text) : fields(decodeJson(text)) {
        if (!fields.is_object()) throw std::runtime_error("it is not a JSON object");
    }

    std::optional<bool> flag(const std::string& key) { return toFlag(field(key), key); }
    std::optional<double> number(const std::string& key) { return toNumber(field(key), key); }

    /// Levels past the end of the stored list are false.
    Numbered<std::optional<bool>> flagsByLevel(const std::string& key) {
        Numbered<std::optional<bool>> flags;
        // A null in the list stays undecided, unlike a level past its end.
        for (const json& entry : list(key)) flags.append(toFlag(entry, key));
        flags.growTo(baseNumLevels, false);
        return flags;
    }

    /// No value counts as 0.
    template <typename Number>
    Numbered<Number> numbersByLevel(const std::string& key, Number highest) {
        Numbered<Number> numbers;
        for (const json& entry : list(key)) {
            // Clamped before the cast, so that a huge number can't overflow an int. With a highest
            // value of 3, -5 becomes 0 and 7 becomes 3.
            numbers.append(static_cast<Number>(std::clamp<double>(toNumber(entry, key).value_or(0), 0, highest)));
        }
        numbers.growTo(baseNumLevels, 0);
        return numbers;
    }

    /// An object with none of the keys asked for is some other file, which must not pass for a fresh start.
    void requireAnyValue() const {
        if (!hasAnyValue) throw std::runtime_error("it has none of the expected keys");
    }

private:
    // Looking up a missing key adds it as null, so missing and null read alike, and for the same
    // reason the fields can't be const. A value of false or an empty list still counts as a value.
    const json& field(const std::string& key) {
        const json& value = fields[key];
        hasAnyValue = hasAnyValue || !value.is_null();
        return value;
    }

    const json& list(const std::string& key) {
        const json& value = field(key);
        // Null passes as an empty list: its size is 0 and a loop over it does nothing. The growTo
        // calls then fill in the hand-made levels.
        if (!value.is_null() && !value.is_array()) throw wrongShape(key, "is not a list");
        if (value.size() > maxSavedLevels) throw wrongShape(key, "is too long");
        return value;
    }

    static std::optional<bool> toFlag(const json& value, const std::string& key) {
        if (value.is_null()) return std::nullopt;
        if (!value.is_boolean()) throw wrongShape(key, "holds something other than true or false");
        return value.get<bool>();
    }

    static std::optional<double> toNumber(const json& value, const std::string& key) {
        if (value.is_null()) return std::nullopt;
        if (!value.is_number()) throw wrongShape(key, "holds something other than a number");
        return value.get<double>();
    }

    static std::runtime_error wrongShape(const std::string& key, std::string_view fault) {
        return std::runtime_error(fmt::format("\"{}\" {}", key, fault));
    }

    json fields;
    bool hasAnyValue = false;
};

/// The part of the progress that both layouts hold.
Progress readLevels(Record& record) {
    Progress progress;
    progress.unlockedLevels = record.flagsByLevel("levelsUnlocked");
    progress.levelEnergy = record.numbersByLevel("score", maxEnergy);
    // A new Progress already has 32 entries here, and appending to them would put the stored flags
    // at levels 33 and up.
    progress.hasPerfect.clear();
    for (const auto flag : record.flagsByLevel("perfectScore")) progress.hasPerfect.append(flag.value_or(false));
    for (int bar = 1; bar <= barsPerLevel; ++bar) {
        progress.energyBarStore[bar] = record.numbersByLevel(barKey(bar), maxEnergy);
    }
    const double totalBars = record.number("totalBars").value_or(0);
    // The limit is 50,000 × 3 = 150,000. A fraction is cut off, so 12.7 becomes 12.
    progress.totalFullBars = static_cast<int>(std::clamp<double>(totalBars, 0, maxSavedLevels * maxStars));
    return progress;
}

// Covers the hand-made levels alone; energy stored for later ones is left as it is. The capacities
// must have all 32 levels with five bars each, or the lookup throws std::out_of_range.
void trimBars(Progress& progress, const BarCapacities& levelBarValues) {
    for (int level = 1; level <= baseNumLevels; ++level) {
        for (int bar = 1; bar <= barsPerLevel; ++bar) {
            double& held = progress.energyBarStore[bar][level];
            held = std::min<double>(held, levelBarValues[level][bar]);
        }
    }
}

// Stars are left out because readLevels doesn't read them.
void copyResults(const Progress& from, int fromLevel, Progress& to, int toLevel) {
    to.unlockedLevels[toLevel] = from.unlockedLevels[fromLevel];
    to.levelEnergy[toLevel] = from.levelEnergy[fromLevel];
    to.hasPerfect[toLevel] = from.hasPerfect[fromLevel];
}

/// A later level has larger bars, so the energy is poured in afresh.
void pourBars(const Progress& from, int fromLevel, Progress& to, int toLevel, const Numbered<int>& capacities) {
    // The old bars are added up and fill the new ones in order. With 70 points and capacities of
    // 30 each, the bars get 30, 30, 10, 0 and 0. What the last bar can't take is dropped.
    double energy = 0;
    for (const auto& store : from.energyBarStore) energy += store[fromLevel];
    for (int bar = 1; bar <= barsPerLevel; ++bar) {
        const double poured = std::min<double>(energy, capacities[bar]);
        to.energyBarStore[bar][toLevel] = poured;
        energy -= poured;
    }
}

// Undecided is written as null, which toFlag reads back as no value.
json toJson(std::optional<bool> flag) {
    return flag.has_value() ? json(*flag) : json();
}

/// Whole numbers are written without a fraction.
json toJson(double number) {
    return number == std::floor(number) && std::abs(number) <= maxEnergy ? json(static_cast<int>(number))
                                                                         : json(number);
}

template <typename T>
json toJson(const Numbered<T>& values) {
    json list = json::array();
    for (const T& value : values) list.push_back(toJson(value));
    return list;
}

}  // namespace

json decodeJson(std::string_view text) {
    // The parser takes a zero byte for the end of the text, which would hide whatever follows it.
    const bool hasZeroByte = text.find('\0') != std::string_view::npos;
    // With exceptions off, a syntax error gives a discarded value, so bad text and a zero byte can
    // share one message.
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || hasZeroByte) throw std::runtime_error("it is not JSON");
    if (nestsDeeperThan(value, maxNesting)) throw std::runtime_error("it is nested too deeply");
    return value;
}

std::string encodeSettings(const Settings& settings) {
    const json userData{
        {"vigMode", settings.vigIsOn},         {"showNotes", settings.canDisplayNotes},
        {"rightHanded", settings.rightHanded}, {"difficulty", settings.difficultyRating},
        {"loggedIn", settings.isLoggedIn},     {"canShowSparks", settings.canShowSparks},
    };
    return userData.dump();
}

Settings decodeSettings(std::string_view text) {
    Record userData(text);
    const double difficulty = userData.number("difficulty").value_or(Settings().difficultyRating);
    const Settings settings{
        .vigIsOn = userData.flag("vigMode").value_or(false),
        .canShowSparks = userData.flag("canShowSparks").value_or(true),
        .canDisplayNotes = userData.flag("showNotes").value_or(false),
        .rightHanded = userData.flag("rightHanded").value_or(false),
        .difficultyRating = std::clamp(difficulty, minDifficulty, maxDifficulty),
        .isLoggedIn = userData.flag("loggedIn").value_or(false),
    };
    // Has to follow the reads, since each of them notes whether its key had a value.
    userData.requireAnyValue();
    return settings;
}

std::string encodeProgress(const Progress& progress) {
    json savedData;
    savedData["levelsUnlocked"] = toJson(progress.unlockedLevels);
    savedData["score"] = toJson(progress.levelEnergy);
    savedData["totalBars"] = progress.totalFullBars;
    // The list converts directly, as its entries can't be undecided and need no rounding.
    savedData["perfectScore"] = progress.hasPerfect;
    savedData["stars"] = progress.starsEarned;
    savedData["hasLoggedInGPGS"] = progress.hasLoggedInGPGS;
    savedData["canVibrate"] = progress.canVibrate;
    savedData["hasShoNot"] = progress.hasShownFirstNotification;
    for (int bar = 1; bar <= barsPerLevel; ++bar) savedData[barKey(bar)] = toJson(progress.energyBarStore[bar]);
    return savedData.dump();
}

Progress decodeProgress(std::string_view text, const BarCapacities& levelBarValues) {
    Record savedData(text);
    Progress progress = readLevels(savedData);
    progress.starsEarned = savedData.numbersByLevel("stars", maxStars);
    progress.hasLoggedInGPGS = savedData.flag("hasLoggedInGPGS").value_or(false);
    progress.canVibrate = savedData.flag("canVibrate").value_or(true);
    progress.hasShownFirstNotification = savedData.flag("hasShoNot").value_or(false);
    savedData.requireAnyValue();
    // Comes last because it needs the bar lists read and padded to the full 32 levels.
    trimBars(progress, levelBarValues);
    return progress;
}

// The older layout has 24 levels in use. Levels 1 to 16 keep their numbers, and 17 to 24 become 25
// to 32, so old level 17 is read for level 25. The new levels 17 to 24 keep the values of a fresh
// start, as do the stars and the flags for vibration, login and notification.
Progress decodeThreeWorldProgress(std::string_view text, const BarCapacities& levelBarValues) {
    constexpr int lastUnmoved = 16;
    constexpr int inserted = 8;

    Record savedData(text);
    const Progress old = readLevels(savedData);
    savedData.requireAnyValue();

    Progress progress;
    // The total is carried over as stored, not counted again from the moved bars.
    progress.totalFullBars = old.totalFullBars;
    for (int level = 1; level <= lastUnmoved; ++level) {
        copyResults(old, level, progress, level);
        for (int bar = 1; bar <= barsPerLevel; ++bar) {
            progress.energyBarStore[bar][level] = old.energyBarStore[bar][level];
        }
    }
    // Starts at 16 + 8 + 1 = 25.
    for (int level = lastUnmoved + inserted + 1; level <= baseNumLevels; ++level) {
        copyResults(old, level - inserted, progress, level);
        pourBars(old, level - inserted, progress, level, levelBarValues[level]);
    }
    // Affects levels 1 to 16, whose bars were copied as they were; the poured ones already fit.
    trimBars(progress, levelBarValues);
    return progress;
}

}  // namespace core
