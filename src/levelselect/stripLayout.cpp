/*
 * Turns a level number into a place on the strip, and a point on the strip back into a level.
 */
#include "levelselect/stripLayout.h"

namespace levelselect {

engine::Vec2 buttonCentre(int level) {
    constexpr engine::Vec2 firstCentre{128, 225};
    constexpr double buttonPitch = 256;
    constexpr int columns = 4;

    const levels::LevelPlace place = levels::placeOf(level);
    // Position 6 in a world gives column 1 and row 1, which is (384, 481) before the world and row
    // offsets.
    const int gridColumn = (place.positionInWorld - 1) % columns;
    const int gridRow = (place.positionInWorld - 1) / columns;
    return firstCentre + engine::Vec2{buttonPitch * gridColumn + worldPitch * place.worldPosition,
                                      buttonPitch * gridRow + rowPitch * (place.pageRow - 1)};
}

std::optional<int> levelAt(engine::Vec2 point) {
    constexpr double tapRadius = 125;
    // The cast below rounds towards 0 and would put points just above the strip into row 0.
    if (point.y < 0) return {};

    const int row = static_cast<int>(point.y / rowPitch);
    for (int level = firstLevelOf(row); level < firstLevelOf(row + 1); ++level) {
        // Buttons stand 256 apart, so circles of radius 125 never overlap within a world.
        if (length(point - buttonCentre(level)) < tapRadius) return level;
    }
    return {};
}

}  // namespace levelselect
