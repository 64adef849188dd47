/*
 * Turns picture files into tightly packed, premultiplied RGBA and works on the result: mipmaps,
 * the search for a clear middle, and PNG output. Decoding checks the header first, then hands the
 * loaded surface to `takeSurface`, which owns it from there. SDL reads and writes a bitmap's
 * pixels through borrowed views, without copies. Failures to read come back as empty optionals,
 * and a failure to write as false.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <stb_image.h>

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface over the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the view. The cast is
    // there because SDL takes a writable pointer.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), width, height, 32,
                                               width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

// The vector fills itself with zeros, so every pixel starts as transparent black.
Bitmap Bitmap::blank(PixelSize size) {
    return {size, std::vector<std::uint8_t>(std::size_t{bytesPerPixel} * size.width * size.height)};
}

// The colour comes back premultiplied, as stored. In a bitmap 10 wide, (2, 1) starts at byte 4 *
// (1 * 10 + 2) = 48.
Colour Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(bytesPerPixel * (static_cast<std::size_t>(y) * size.width + x));
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0};
}

std::optional<PixelSize> readPictureSize(const std::filesystem::path& file) {
    PixelSize size;
    if (!stbi_info(file.c_str(), &size.width, &size.height, nullptr)) return {};
    if (size.width < 1 || size.height < 1 || size.width > maxTextureSide || size.height > maxTextureSide) return {};
    return size;
}

std::optional<Bitmap> decodePicture(const std::filesystem::path& file) {
    // Once, before any second thread can race through the decoders' own lazy start-up.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // Turns away a picture that is too large before memory is spent on decoding it.
    if (!readPictureSize(file)) return {};
    return takeSurface(IMG_Load(file.c_str()));
}

std::optional<Bitmap> takeSurface(SDL_Surface* surface) {
    // Owned from the first line, so that every way out frees it. A failed conversion leaves this
    // null, just like a failed load, and the check below catches both.
    Surface rgba(surface, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return {};

    Bitmap bitmap = Bitmap::blank({rgba->w, rgba->h});
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each one is found by the pitch, while the bitmap's rows follow
        // each other without gaps.
        const std::uint8_t* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += bytesPerPixel, to += bytesPerPixel) {
            const unsigned alpha = from[3];
            if (alpha == 0) continue;
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, where
            // plain division would give 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * alpha + 127) / 255;
            to[3] = alpha;
        }
    }
    return bitmap;
}

std::vector<Bitmap> withMipmaps(Bitmap bitmap) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    // Each side halves, rounding down but never below 1: 5 by 2, then 2 by 1, then 1 by 1.
    while (levels.back().size != PixelSize{1, 1}) {
        const auto [width, height] = levels.back().size;
        Bitmap half = Bitmap::blank({std::max(1, width / 2), std::max(1, height / 2)});
        // Premultiplied pixels can be averaged as they are, without clear ones bleeding colour
        // into their neighbours.
        SDL_SoftStretchLinear(viewOf(levels.back()).get(), nullptr, viewOf(half).get(), nullptr);
        levels.push_back(std::move(half));
    }
    return levels;
}

std::optional<Bounds> clearMiddle(const Bitmap& bitmap) {
    // Wide enough for the mipmaps that a picture shown at up to eight times smaller is read through.
    constexpr int margin = 8;
    const int width = bitmap.size.width;
    const int height = bitmap.size.height;
    if (bitmap.pixels.size() != 4u * width * height) return std::nullopt;
    const auto isClear = [&](int x, int y) { return bitmap.pixels[4 * (y * width + x) + 3] == 0; };

    // The run of clear pixels through the middle, each way, bounds the only rectangle worth checking.
    const int middleX = width / 2;
    const int middleY = height / 2;
    // The sizes are tested first, because an empty bitmap has no middle pixel to look at.
    if (width == 0 || height == 0 || !isClear(middleX, middleY)) return std::nullopt;
    int left = middleX, right = middleX + 1, top = middleY, bottom = middleY + 1;
    while (left > 0 && isClear(left - 1, middleY)) --left;
    while (right < width && isClear(right, middleY)) ++right;
    while (top > 0 && isClear(middleX, top - 1)) --top;
    while (bottom < height && isClear(middleX, bottom)) ++bottom;
    left += margin, right -= margin, top += margin, bottom -= margin;
    // Each way, at least a quarter must remain. In a width of 100, a clear run from 20 to 80
    // shrinks to 28 to 72, and 4 * 44 passes. A run that the margins turned inside out has a
    // negative length and fails here too.
    if (4 * (right - left) < width || 4 * (bottom - top) < height) return std::nullopt;
    // A clear cross through the middle says nothing about the corners between its arms, so every
    // pixel is checked.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!isClear(x, y)) return std::nullopt;
        }
    }
    const auto fraction = [](int pixels, int of) { return static_cast<double>(pixels) / of; };
    return Bounds{{fraction(left, width), fraction(top, height)}, {fraction(right, width), fraction(bottom, height)}};
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = viewOf(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
