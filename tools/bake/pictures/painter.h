// Turns drawings into pixels.
#pragma once

#include <filesystem>

#include "bake/pictures/bitmap.h"
#include "bake/pictures/drawing.h"

namespace bake {

/// Makes the fonts in a folder the only ones that text can use, so that every machine bakes the same pictures.
void useOnlyFontsIn(const std::filesystem::path& folder);

/// The drawing stretched over `size`. With an `id`, only that element is painted, where it stands.
Bitmap paint(const Drawing& drawing, Size size, const std::string& id = "");

}  // namespace bake
