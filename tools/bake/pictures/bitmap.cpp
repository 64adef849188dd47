/*
 * Finds, copies and saves the pixels of pictures held in memory. Bitmaps stay premultiplied
 * throughout, as cairo draws them; only `writePng` converts, on a copy, because PNG stores plain
 * colours.
 */
#include "bake/pictures/bitmap.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <png.h>

namespace bake {
namespace {

static_assert(std::endian::native == std::endian::little, "Pixel's byte order is cairo's on little-endian machines");

Pixel unpremultiplied(Pixel pixel) {
    // Clear pixels would divide by zero, and opaque ones are the same in both forms.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto restore = [alpha = pixel.a](int value) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives 16384 / 128 = 128.
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {restore(pixel.b), restore(pixel.g), restore(pixel.r), pixel.a};
}

}  // namespace

// Left and top start at the far edges and shrink; right and bottom are one past the last visible
// pixel, so a `right` of 0 means none was found.
Rect visiblePart(const Bitmap& bitmap) {
    int left = bitmap.size.width;
    int top = bitmap.size.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {.size = {1, 1}};
    return {.x = left, .y = top, .size = {right - left, bottom - top}};
}

// The part must lie within `from`, and fit in `to` at x, y.
void copyPart(const Bitmap& from, Rect part, Bitmap& to, int x, int y) {
    for (int row = 0; row < part.size.height; ++row) {
        std::copy_n(&from.at(part.x, part.y + row), part.size.width, &to.at(x, y + row));
    }
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<Pixel> pixels(bitmap.cells.size());
    std::ranges::transform(bitmap.cells, pixels.begin(), unpremultiplied);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.width),
                    .height = static_cast<png_uint_32>(bitmap.size.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 means rows without gaps.
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
}

}  // namespace bake
