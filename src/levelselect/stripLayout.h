// Where pages, rows and levels stand on the strip that level select pages through.
#pragma once

#include <optional>

#include "levels/levelPlace.h"
#include "shell/geometry.h"

namespace levelselect {

inline constexpr double pagePitch = 1130;
inline constexpr double worldPitch = 1.1 * shell::contentWidth;
inline constexpr double rowPitch = 0.8 * shell::contentHeight;
inline constexpr int levelsPerRow = levels::maxWorlds * levels::levelsPerWorld;

/// The strip's x when it rests on a page: 0 is the logo, then the worlds, then the rate page.
constexpr double pageX(int page) {
    return pagePitch * (1 - page);
}

/// The strip's y when it rests on a row, counted from 0.
constexpr double rowY(int row) {
    return -rowPitch * row;
}

constexpr bool isWorldPage(int page) {
    return page >= 1 && page <= levels::maxWorlds;
}

/// The level at the top left of a row, counted from 0.
constexpr int firstLevelOf(int row) {
    return row * levelsPerRow + 1;
}

/// In the strip's coordinates.
engine::Vec2 buttonCentre(int level);

/// The level that a tap at a point of the strip means, on a strip with endless rows.
std::optional<int> levelAt(engine::Vec2 point);

}  // namespace levelselect
