/*
 * Keeps an object as a grid of spots and changes it step by step. For each step, `apply` derives a
 * distance field from the painted shape, reads depth and direction to the edge from it, and lets
 * `worked` blend the old spot with the new surface. Grey and rise are stored already multiplied by
 * cover, so plain averages are right at soft edges and in `halved`. Picture and normal map are
 * both read from the same spots at the end.
 */
#include "bake/pictures/workpiece.h"

#include <algorithm>
#include <cmath>

#include "bake/pictures/distanceField.h"

namespace bake {
namespace {

using Spot = Workpiece::Spot;

constexpr double shadowReach = 0.018;  // Of the workpiece's width.
constexpr double shadowDepth = 0.5;
constexpr double polish = 0.45;  // How far towards white a steep bevel is worn.
constexpr double dome = 0.3;     // The slope that the whole piece falls away at, at its rim.

/// A pixel as seen from the nearest edge of a shape.
struct Edge {
    double depth = 0;  ///< Negative outside the shape.
    double inwardX = 0;
    double inwardY = 0;

    Edge operator-() const { return {-depth, -inwardX, -inwardY}; }
};

Spot mix(Spot from, Spot to, double share) {
    const auto between = [share](float first, float last) {
        return static_cast<float>(first + (last - first) * share);
    };
    return {between(from.cover, to.cover), between(from.grey, to.grey), between(from.riseX, to.riseX),
            between(from.riseY, to.riseY)};
}

/// The spot, tilted to rise away from an edge that it lies within a bevel's width of.
Spot bevelled(Spot spot, Edge edge, Bevel bevel) {
    // Pixels outside count as being on the edge, so half-covered ones get the full bevel. A width
    // of 0 returns on the next line, before anything is divided by it.
    const double left = bevel.width - std::max(edge.depth, 0.0);
    if (left <= 0) return spot;
    // A round bevel eases from 1.6 at the edge to 0 at its inner end. A straight one keeps its
    // slope and fades over the last pixel only.
    const double steepness = bevel.isRound ? 1.6 * std::pow(left / bevel.width, 1.5) : std::min(left, 1.0);
    const double rise = bevel.slope * steepness;
    // With a width of 4, a slope of 0.8 and a depth of 1, the rise is 0.8 and the wear 0.45 * 0.8
    // = 0.36, so a covered grey of 0.5 becomes 0.68.
    const double wear = polish * std::clamp(rise, 0.0, 1.0);
    return {.cover = spot.cover,
            .grey = static_cast<float>(spot.grey + (spot.cover - spot.grey) * wear),
            .riseX = static_cast<float>(spot.riseX + spot.cover * rise * edge.inwardX),
            .riseY = static_cast<float>(spot.riseY + spot.cover * rise * edge.inwardY)};
}

/// The spot, darkened by a wall that stands `distance` shadow reaches away.
Spot shaded(Spot spot, double distance) {
    // Squared, so the shadow falls off quickly: half the grey is lost at the wall, an eighth at
    // half the reach, nothing from the full reach on.
    const double nearness = std::clamp(1 - distance, 0.0, 1.0);
    spot.grey *= static_cast<float>(1 - shadowDepth * nearness * nearness);
    return spot;
}

Spot worked(Spot spot, Operation operation, Pixel paint, Edge edge, Bevel bevel, double shadowWidth) {
    const double share = paint.a / 255.0;
    // The paint is multiplied by its alpha, which is divided out here because `share` brings it
    // back. Only green is read, as the grey.
    const Spot flat{.cover = 1, .grey = paint.a == 0 ? 0 : static_cast<float>(paint.g) / paint.a};
    switch (operation) {
        // The shadow falls on what lies around the plate, and the bevel is on the plate itself.
        case Operation::plate: return mix(shaded(spot, -edge.depth / shadowWidth), bevelled(flat, edge, bevel), share);
        case Operation::pocket:
            // The bevel is on the surrounding surface, hence the negated edge, and the shadow on
            // the floor. Scaling the floor by the old cover keeps a pocket from filling in a hole.
            return mix(bevelled(spot, -edge, bevel), mix({}, shaded(flat, edge.depth / shadowWidth), spot.cover),
                       share);
        case Operation::cut: return mix(bevelled(spot, -edge, bevel), {}, share);
    }
    return spot;
}

Rect grown(Rect rect, int margin, Size limit) {
    const int left = std::max(rect.x - margin, 0);
    const int top = std::max(rect.y - margin, 0);
    return {.x = left,
            .y = top,
            .size = {std::min(rect.x + rect.size.width + margin, limit.width) - left,
                     std::min(rect.y + rect.size.height + margin, limit.height) - top}};
}

std::uint8_t toByte(double fraction) {
    return static_cast<std::uint8_t>(std::lround(fraction * 255));
}

}  // namespace

void Workpiece::apply(Operation operation, const Bitmap& shape, Bevel bevel) {
    const double shadowWidth = shadowReach * surface.size.width;
    const double reach = operation == Operation::plate ? shadowWidth : bevel.width;
    // Only this part of the surface can change: a plate reaches out by its shadow, the others by
    // their bevel. The extra 4 pixels leave room for smoothing and for the border skipped below.
    const Rect area = grown(visiblePart(shape), static_cast<int>(reach) + 4, surface.size);
    Bitmap paint(area.size);
    copyPart(shape, area, paint, 0, 0);

    const Grid<float> field = distanceField(paint);
    // The outermost cells are left out because the gradient reads a neighbour on both sides.
    for (int y = 1; y + 1 < area.size.height; ++y) {
        for (int x = 1; x + 1 < area.size.width; ++x) {
            if (field.at(x, y) < -reach - 2 && paint.at(x, y).a == 0) continue;
            const Edge edge{.depth = field.at(x, y),
                            .inwardX = (field.at(x + 1, y) - field.at(x - 1, y)) / 2,
                            .inwardY = (field.at(x, y + 1) - field.at(x, y - 1)) / 2};
            Spot& spot = surface.at(area.x + x, area.y + y);
            spot = worked(spot, operation, paint.at(x, y), edge, bevel, shadowWidth);
        }
    }
}

Workpiece Workpiece::halved() const {
    // An odd last row or column is dropped: 65 becomes 32. Rises are slopes, so they stay as they
    // are.
    Workpiece half({surface.size.width / 2, surface.size.height / 2});
    const auto pair = [this](int x, int y) { return mix(surface.at(x, y), surface.at(x + 1, y), 0.5); };
    for (int y = 0; y < half.surface.size.height; ++y) {
        for (int x = 0; x < half.surface.size.width; ++x) {
            half.surface.at(x, y) = mix(pair(2 * x, 2 * y), pair(2 * x, 2 * y + 1), 0.5);
        }
    }
    return half;
}

Bitmap Workpiece::picture() const {
    Bitmap bitmap(surface.size);
    std::ranges::transform(surface.cells, bitmap.cells.begin(), [](Spot spot) {
        const auto grey = toByte(spot.grey);
        return Pixel{grey, grey, grey, toByte(spot.cover)};
    });
    return bitmap;
}

Bitmap Workpiece::normalMap() const {
    Bitmap bitmap(surface.size);
    for (int y = 0; y < surface.size.height; ++y) {
        for (int x = 0; x < surface.size.width; ++x) {
            const Spot& spot = surface.at(x, y);
            // The normal leans against the rise, and outwards with the dome: from -0.3 at the left
            // rim to nearly 0.3 at the right. An empty spot has no tilt at all.
            const double right = spot.cover * dome * (2.0 * x / surface.size.width - 1) - spot.riseX;
            const double down = spot.cover * dome * (2.0 * y / surface.size.height - 1) - spot.riseY;
            // Brings the normal to length 1 and halves it, to fit around 0.5. A flat spot gives
            // red 128, green 128 and blue 255; a lean of 0.3 to the right gives red 164. Green
            // grows upwards, hence the minus.
            const double scale = 0.5 / std::sqrt(right * right + down * down + 1);
            bitmap.at(x, y) = {
                .b = toByte(0.5 + scale), .g = toByte(0.5 - down * scale), .r = toByte(0.5 + right * scale), .a = 255};
        }
    }
    return bitmap;
}

}  // namespace bake
