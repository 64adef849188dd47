// Where a level stands: eight levels make a world, and four worlds make a page row of level select.
#pragma once

#include "core/progress.h"

namespace levels {

using core::baseNumLevels;
inline constexpr int levelsPerWorld = 8;
inline constexpr int maxWorlds = baseNumLevels / levelsPerWorld;  ///< The hand-made worlds, and the worlds of a row.

struct LevelPlace {
    int level = 1;
    int worldNumber = 0;      ///< From 0.
    int pageRow = 1;          ///< From 1.
    int worldPosition = 0;    ///< The world's column on its page row, 0 to 3.
    int positionInWorld = 1;  ///< 1 to 8.
    int baseLevel = 1;        ///< The hand-made level at the same place of the first row.

    [[nodiscard]] constexpr bool isGenerated() const { return level > baseNumLevels; }
    bool operator==(const LevelPlace&) const = default;
};

constexpr LevelPlace placeOf(int level) {
    const int before = level - 1;
    const int world = before / levelsPerWorld;
    return {
        .level = level,
        .worldNumber = world,
        .pageRow = world / maxWorlds + 1,
        .worldPosition = world % maxWorlds,
        .positionInWorld = before % levelsPerWorld + 1,
        .baseLevel = before % baseNumLevels + 1,
    };
}

}  // namespace levels
