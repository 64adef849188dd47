/*
 * Rejects a range that starts below 1, runs backwards or passes the ring edition's last level; for
 * the spinner edition it sets no upper limit.
 */
#include "playtest/levelRange.h"

#include <stdexcept>

#include <fmt/core.h>

#include "levels/levelPlace.h"

namespace playtest {

void LevelRange::check() const {
    if (first < 1) throw std::runtime_error("Levels count from 1");
    if (last < first) throw std::runtime_error("The last level comes before the first");
    if (edition == core::Edition::ring && last > levels::baseNumLevels) {
        throw std::runtime_error(fmt::format("Tumbaloo has {} levels", levels::baseNumLevels));
    }
}

}  // namespace playtest
