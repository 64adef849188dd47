// Films a drawing whose elements turn, as a looping GIF.
#pragma once

#include <filesystem>

#include "bake/pictures/drawing.h"

namespace bake {

/// Over the loop, each element with a `data-turn` goes that many degrees round 0,0. Leaves those elements turned.
void writeGif(Drawing& drawing, int frameCount, const std::filesystem::path& file);

}  // namespace bake
