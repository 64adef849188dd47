// Something that an image can show: a whole picture file, or one frame of a sheet.
#pragma once

#include <memory>
#include <string>

#include "engine/maths/vec2.h"

namespace engine {

class Texture;

/// Holding one keeps its texture loaded.
struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size;    ///< Natural size in content units, with any transparent border that packing cut away.
    Bounds kept;  ///< The part of that size that the texture holds.
    Bounds uv{{0, 0}, {1, 1}};

    /// The frame at `rectangle` of a sheet, which lay at `offset` within `untrimmedSize` before it was trimmed.
    [[nodiscard]] Picture frame(std::string frameName, const Bounds& rectangle, Vec2 offset, Vec2 untrimmedSize) const {
        const Vec2 perUnit{1 / size.x, 1 / size.y};
        return {std::move(frameName),
                texture,
                untrimmedSize,
                {offset, offset + rectangle.size()},
                {rectangle.min * perUnit, rectangle.max * perUnit}};
    }
};

}  // namespace engine
