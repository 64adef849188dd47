// The levels that a subcommand works through.
#pragma once

#include "core/edition.h"

namespace playtest {

struct LevelRange {
    core::Edition edition = core::Edition::spinner;
    int first = 1;
    int last = 1;
    bool isLeftHanded = false;

    /// Throws std::runtime_error unless the edition has every level from the first to the last.
    void check() const;
};

}  // namespace playtest
