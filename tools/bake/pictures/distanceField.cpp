/*
 * Turns the opacity of a bitmap into signed distances. Points where the opacity crosses the half
 * are found first, between neighbouring pixels; one sweep down and one up then spread them over
 * the grid, and only after both do the offsets become lengths. The sign comes from each pixel's
 * own opacity, and a few blurs finish the field.
 */
#include "bake/pictures/distanceField.h"

#include <cmath>

namespace bake {
namespace {

// Lies between two whole alpha values, so no pixel is exactly on the outline and the division in
// `findOutline` is never by zero.
constexpr float halfOpaque = 127.5F;
constexpr float farAway = 1e4F;
constexpr int smoothingPasses = 3;

/// The way from a pixel to the nearest point of the outline found so far.
struct Offset {
    float x = farAway;
    float y = farAway;

    [[nodiscard]] float squared() const { return x * x + y * y; }
    void keepIfShorter(Offset other) {
        if (other.squared() < squared()) *this = other;
    }
};

/// Starts from the points between neighbouring pixels where the outline crosses.
Grid<Offset> findOutline(const Bitmap& shape) {
    Grid<Offset> offsets(shape.size);
    const auto lookAcross = [&](int x, int y, int stepX, int stepY) {
        const float here = shape.at(x, y).a - halfOpaque;
        const float there = shape.at(x + stepX, y + stepY).a - halfOpaque;
        if (here * there > 0) return;
        // Alpha 255 beside 0 gives 127.5 / 255 = 0.5: the outline is half a pixel ahead of the one
        // and half a pixel behind the other.
        const float share = here / (here - there);
        offsets.at(x, y).keepIfShorter({share * stepX, share * stepY});
        offsets.at(x + stepX, y + stepY).keepIfShorter({(share - 1) * stepX, (share - 1) * stepY});
    };
    for (int y = 0; y + 1 < shape.size.height; ++y) {
        for (int x = 0; x + 1 < shape.size.width; ++x) {
            lookAcross(x, y, 1, 0);
            lookAcross(x, y, 0, 1);
        }
    }
    return offsets;
}

/// Hands each pixel's nearest point on to its neighbours, down the picture for a `step` of 1 and up it for -1.
void sweep(Grid<Offset>& offsets, int step) {
    const auto learn = [&](int x, int y, int stepX, int stepY) {
        const Offset neighbour = offsets.at(x + stepX, y + stepY);
        offsets.at(x, y).keepIfShorter({neighbour.x + stepX, neighbour.y + stepY});
    };
    const int width = offsets.size.width;
    const int height = offsets.size.height;
    for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
        // The row behind is already finished, so its points come in first; the two passes along
        // the row then carry them right and left.
        for (int x = 0; x < width; ++x) learn(x, y, 0, -step);
        for (int x = 1; x < width; ++x) learn(x, y, -1, 0);
        for (int x = width - 2; x >= 0; --x) learn(x, y, 1, 0);
    }
}

void smooth(Grid<float>& field, int stepX, int stepY) {
    // The averages need the old values, not those already written. Cells at both ends of the
    // direction keep theirs.
    const Grid<float> before = field;
    for (int y = stepY; y < field.size.height - stepY; ++y) {
        for (int x = stepX; x < field.size.width - stepX; ++x) {
            field.at(x, y) = (before.at(x - stepX, y - stepY) + before.at(x, y) + before.at(x + stepX, y + stepY)) / 3;
        }
    }
}

}  // namespace

Grid<float> distanceField(const Bitmap& shape) {
    Grid<Offset> offsets = findOutline(shape);
    sweep(offsets, 1);
    sweep(offsets, -1);

    Grid<float> field(shape.size);
    for (std::size_t index = 0; index < field.cells.size(); ++index) {
        field.cells[index] =
            std::copysign(std::sqrt(offsets.cells[index].squared()), shape.cells[index].a - halfOpaque);
    }
    for (int pass = 0; pass < smoothingPasses; ++pass) {
        smooth(field, 1, 0);
        smooth(field, 0, 1);
    }
    return field;
}

}  // namespace bake
