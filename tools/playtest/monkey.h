// `playtest monkey`: plays the game at random for a while, without drawing, to find what breaks it.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "core/edition.h"

namespace playtest {

class HeadlessGame;

struct MonkeyRun {
    core::Edition edition = core::Edition::spinner;
    std::uint32_t seed = 1;  ///< Chooses the device, the starting progress and every action.
    double minutes = 1;      ///< Of game time.
    /// Runs after every action, so that a test can plant a fault for the monkey to find.
    std::function<void(HeadlessGame&)> afterEachAction;
};

struct MonkeyReport {
    long events = 0;  ///< Actions taken: touches, swipes, keys, sticks, resizes, suspends, restarts, wins.
    std::set<std::string> scenes;
    std::string failure;  ///< Empty when nothing broke.
};

/// Never throws for what the game does: a failure goes into the report.
MonkeyReport runMonkey(const MonkeyRun& run);

/// Writes the report as one JSON object, and returns whether nothing broke.
bool monkey(const MonkeyRun& run, std::ostream& out);

}  // namespace playtest
