/*
 * Lists the spinner images in four groups of eight, one group for each world column, and picks a
 * level's image from them.
 */
#include "levels/skins.h"

namespace levels {

core::Numbered<std::string_view> whirrelImages() {
    core::Numbered<std::string_view> images;
    for (const auto& group : whirrelImageGroups()) {
        for (const std::string_view image : group) images.append(image);
    }
    return images;
}

core::Numbered<core::Numbered<std::string_view>> whirrelImageGroups() {
    return {
        {"Spinner_Classic", "Spinner_Ninja5", "Spinner_Radioactive", "Spinner_Blades", "Spinner_Citrus",
         "Spinner_HexSpiral", "Spinner_Triangles", "Spinner_Flower"},
        {"Spinner_Tri", "Spinner_Toxic", "Spinner_Spiral", "Spinner_Ninja3", "Spinner_Waves", "Spinner_Hearts2",
         "Spinner_Rose2", "Spinner_Swirl"},
        {"Spinner_HexBasic", "Spinner_Snowflake", "Spinner_Wheel", "Spinner_Curves", "Spinner_TriGrid1",
         "Spinner_Flags", "Spinner_TriLoop", "Spinner_7"},
        {"Spinner_9", "Spinner_Spots", "Spinner_Sections", "Spinner_Mauri", "Spinner_Leaves", "Spinner_Wings",
         "Spinner_GeoStars", "Spinner_Rings"},
    };
}

std::string_view whirrelName(const LevelPlace& place) {
    constexpr int shiftPerRow = 3;
    const int shift = shiftPerRow * (place.pageRow - 1) % levelsPerWorld;
    // Rotates the group by three slots per page row; adding levelsPerWorld keeps the remainder
    // from going negative. On row 2 the first level of world column 0 has shift 3 and slot (0 - 3
    // + 8) % 8 + 1 = 6, Spinner_HexSpiral.
    const int slot = (place.positionInWorld - 1 - shift + levelsPerWorld) % levelsPerWorld + 1;
    return whirrelImageGroups()[place.worldPosition + 1][slot];
}

}  // namespace levels
