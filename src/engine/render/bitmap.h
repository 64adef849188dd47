// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/maths/colour.h"
#include "engine/maths/vec2.h"

struct SDL_Surface;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
    [[nodiscard]] Vec2 asVec2() const { return {static_cast<double>(width), static_cast<double>(height)}; }
};

/// The longest side that a texture may have: what every OpenGL ES 3 device that we know of can hold.
inline constexpr int maxTextureSide = 4096;

struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> pixels;  ///< Premultiplied RGBA, top row first.

    static Bitmap blank(PixelSize size);
    [[nodiscard]] Colour at(int x, int y) const;
};

/// Reads only the file's header. No value for a file that is no picture, or is too large for a texture.
std::optional<PixelSize> readPictureSize(const std::filesystem::path& file);

/// No value for a file that is no picture, is damaged, or is too large for a texture.
std::optional<Bitmap> decodePicture(const std::filesystem::path& file);

/// Converts and frees the surface. No value for a null one.
std::optional<Bitmap> takeSurface(SDL_Surface* surface);

/// A rectangle about the middle in which every pixel is clear, as fractions of the size and kept a few pixels from
/// anything that shows, so that even blurred mipmaps show nothing inside it. None when it would be small.
std::optional<Bounds> clearMiddle(const Bitmap& bitmap);

/// The bitmap, then copies of half the size, and half that, down to one pixel.
std::vector<Bitmap> withMipmaps(Bitmap bitmap);

[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
