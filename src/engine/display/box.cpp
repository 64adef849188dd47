/*
 * Paints a box as flat-coloured triangles: the filled body first, then the stroke over it. `paint`
 * has `trace` follow the same rounded rectangle at several outsets, gives the points colour and
 * cover, and passes the outlines to the fill helpers. Outlines traced with one step count have
 * equally many points in the same order, and the bands between them depend on that.
 */
#include "engine/display/shapes.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Outline = std::vector<Vertex>;

/// The points round a rounded rectangle that has been grown by `outset` on every side, clockwise.
std::vector<Vec2> trace(const Bounds& box, double radius, double outset, int stepsPerCorner) {
    const Vec2 half{std::max(0.0, box.size().x / 2 + outset), std::max(0.0, box.size().y / 2 + outset)};
    // A radius of 0 stays 0 however far the outline grows, so square corners stay square. `half`
    // is never negative, which keeps the clamp's upper limit from falling below its lower one.
    const double bend = radius > 0 ? std::clamp(radius + outset, 0.0, std::min(half.x, half.y)) : 0;
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pivot = box.centre() + corners[corner] * (half - square(bend));
        for (int step = 0; step <= stepsPerCorner; ++step) {
            // With no steps per corner, the `max` avoids 0 / 0, and each corner gives a single
            // point.
            const double degrees = 90 * (corner + static_cast<double>(step) / std::max(1, stepsPerCorner));
            points.push_back(pivot + direction(toRadians(degrees)) * bend);
        }
    }
    return points;
}

void fillInside(Renderer& renderer, const Outline& outline) {
    // A fan from the first vertex covers the whole outline because the outline is convex.
    for (std::size_t i = 2; i < outline.size(); ++i) renderer.flatTriangle(outline[0], outline[i - 1], outline[i]);
}

void fillBetween(Renderer& renderer, const Outline& inner, const Outline& outer) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        renderer.flatTriangle(inner[i], outer[i], outer[next]);
        renderer.flatTriangle(inner[i], outer[next], inner[next]);
    }
}

}  // namespace

void Box::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    const Bounds box = localBounds();
    const double pixelsPerUnit = renderer.pixelsPerUnit() * std::max(toTarget.scale().x, toTarget.scale().y);
    const Bounds stroked{box.min - square(strokeWidth), box.max + square(strokeWidth)};
    // Leaving here also keeps the divisions by `pixelsPerUnit` and `size.y` below from dividing by
    // zero.
    if (pixelsPerUnit <= 0 || size.x <= 0 || size.y <= 0 || !renderer.canSee(toTarget.around(stroked))) return;

    // A radius of 8 at one pixel per unit gives sqrt(16) = 4 steps; the cap of 32 is reached at a
    // radius of 512 pixels.
    const int stepsPerCorner = static_cast<int>(std::min(32.0, std::ceil(std::sqrt(2 * cornerRadius * pixelsPerUnit))));
    const auto outline = [&](double outset, Colour bottom, Colour top, double cover) {
        Outline vertices;
        for (const Vec2 point : trace(box, cornerRadius, outset, stepsPerCorner)) {
            const Colour colour = mix(bottom, top, (box.max.y - point.y) / size.y);
            vertices.emplace_back(toTarget(point), Vec2{}, Ink(colour, opacity * cover));
        }
        return vertices;
    };

    // Every edge fades out over one pixel, in place of anti-aliasing the whole screen.
    const double feather = 0.5 / pixelsPerUnit;
    const Outline body = outline(-feather, fill, topFill.value_or(fill), 1);
    fillInside(renderer, body);
    fillBetween(renderer, body, outline(feather, fill, fill, 0));
    if (strokeWidth <= 0) return;

    const double reach = strokeWidth / 2;
    // With a stroke of 4 at two pixels per unit, `feather` is 0.25 and the four rings lie at
    // -2.25, -1.75, 1.75 and 2.25 from the edge.
    const Outline inner = outline(-reach + feather, stroke, stroke, 1);
    const Outline outer = outline(reach - feather, stroke, stroke, 1);
    fillBetween(renderer, outline(-reach - feather, stroke, stroke, 0), inner);
    fillBetween(renderer, inner, outer);
    fillBetween(renderer, outer, outline(reach + feather, stroke, stroke, 0));
}

}  // namespace engine
