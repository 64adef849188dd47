// Reads back a PNG that the baker wrote.
#pragma once

#include <filesystem>
#include <stdexcept>

#include <png.h>

#include "bake/pictures/bitmap.h"

namespace bake {

/// The pixels as the file holds them, which is not premultiplied.
inline Bitmap readPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) throw std::runtime_error("No " + file.string());
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (png_image_finish_read(&image, nullptr, bitmap.cells.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

}  // namespace bake
