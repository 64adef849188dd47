// How far each pixel lies from the outline of a shape.
#pragma once

#include "bake/pictures/bitmap.h"

namespace bake {

/// In pixels: positive inside the shape, negative outside. Smooth enough for its gradient to be lit.
/// The outline is where the picture is half opaque.
Grid<float> distanceField(const Bitmap& shape);

}  // namespace bake
