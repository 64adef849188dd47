// Reads a drawing as the steps that machine an object.
#pragma once

#include "bake/pictures/drawing.h"
#include "bake/pictures/workpiece.h"

namespace bake {

/// Carries out the drawing's plates, pockets and cuts in the order in which they are drawn. Rearranges the drawing.
Workpiece machine(Drawing& drawing);

}  // namespace bake
