// A picture in memory, and the few things that baking does to one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
    [[nodiscard]] Size halved() const { return {(width + 1) / 2, (height + 1) / 2}; }
};

struct Rect {
    int x = 0;
    int y = 0;
    Size size;
};

/// Values in rows from the top left.
template <typename Cell>
struct Grid {
    explicit Grid(Size extent, Cell fill = {})
        : size(extent), cells(static_cast<std::size_t>(extent.width) * extent.height, fill) {}

    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * size.width + x]; }
    [[nodiscard]] const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y) * size.width + x]; }

    Size size;
    std::vector<Cell> cells;
};

/// Premultiplied, in the byte order that cairo draws in.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
};

using Bitmap = Grid<Pixel>;

/// The smallest rectangle that holds every visible pixel; one pixel for a blank picture.
Rect visiblePart(const Bitmap& bitmap);

void copyPart(const Bitmap& from, Rect part, Bitmap& to, int x, int y);

void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace bake
