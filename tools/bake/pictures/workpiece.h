// A grey object that is built up and carved one shape at a time, and gives a picture and its normal map.
#pragma once

#include "bake/pictures/bitmap.h"

namespace bake {

enum class Operation {
    plate,   ///< Lays the shape on top, where it shades what is around it.
    pocket,  ///< Sinks the shape into what is there.
    cut,     ///< Removes the shape, right through.
};

struct Bevel {
    double width = 0;  ///< In pixels.
    double slope = 0;  ///< Rise over run.
    bool isRound = false;
};

class Workpiece {
public:
    explicit Workpiece(Size size) : surface(size) {}

    /// `shape` is as large as the workpiece; its grey becomes that of the plate or of the pocket's floor.
    void apply(Operation operation, const Bitmap& shape, Bevel bevel);

    [[nodiscard]] Workpiece halved() const;
    [[nodiscard]] Bitmap picture() const;

    /// Opaque, with x to the right, y up and z towards the viewer.
    [[nodiscard]] Bitmap normalMap() const;

    /// Every value is multiplied by `cover`, so that spots mix like premultiplied colours.
    struct Spot {
        float cover = 0;
        float grey = 0;
        float riseX = 0;
        float riseY = 0;
    };

private:
    Grid<Spot> surface;
};

}  // namespace bake
