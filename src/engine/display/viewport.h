// How the content area lies on the screen: whole, centred, and with whatever else fits showing around it.
#pragma once

#include <algorithm>

#include "engine/render/bitmap.h"

namespace engine {

struct Viewport {
    Vec2 contentSize;
    PixelSize pixels;

    [[nodiscard]] double pixelsPerUnit() const {
        return std::min(pixels.width / contentSize.x, pixels.height / contentSize.y);
    }

    /// The screen's edges in content units.
    [[nodiscard]] Bounds visible() const {
        const Vec2 spare = pixels.asVec2() / pixelsPerUnit() - contentSize;
        // One axis fits exactly, and rounding must not say otherwise.
        const Vec2 margin = spare.x > spare.y ? Vec2{spare.x / 2, 0} : Vec2{0, spare.y / 2};
        return {Vec2{} - margin, contentSize + margin};
    }

    [[nodiscard]] Vec2 toContent(Vec2 pixel) const { return visible().min + pixel / pixelsPerUnit(); }
};

}  // namespace engine
