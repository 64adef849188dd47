// Packs frames into one texture, and writes the descriptor that says where each lies.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/pictures/bitmap.h"

namespace bake {

struct SheetLayout {
    Size size;
    int gap = 0;  ///< Clear pixels around every frame, which keep its neighbours out of its smaller mipmaps.
};

/// Writes `texture` and a descriptor of the same name ending in ".json". Throws when the frames do not fit.
void writeSheet(const std::map<std::string, Bitmap>& frames, SheetLayout layout, const std::filesystem::path& texture);

}  // namespace bake
