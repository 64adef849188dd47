// Pictures that come from outside the game: from a server, or from a folder that anyone may write to. They are taken
// only as PNG or JPEG, told apart by their leading bytes whatever their names say, and one library both measures
// and decodes each of them, so that what is decoded is always what was measured.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/bitmap.h"

namespace engine {

/// Reads only the header. No value for a file that is neither PNG nor JPEG, or has a side of 0 or over
/// `maxTextureSide`.
std::optional<PixelSize> measureOutsidePicture(const std::filesystem::path& file);

/// The size that a picture of `measured` pixels is decoded at when it is shown over at least `least` of them: smaller
/// by the largest whole factor that leaves it no smaller than that. A `least` of nothing keeps the full size.
PixelSize shrunkSize(PixelSize measured, PixelSize least);

/// The whole file decoded, premultiplied and at `shrunkSize(measured, least)`, where it measures as it did when
/// `measured` was read. No value for a file that fails in any way, however late in its data.
std::optional<Bitmap> decodeOutsidePicture(const std::filesystem::path& file, PixelSize measured, PixelSize least = {});

/// Whether all of the file decodes. Takes as long as a whole decode, so belongs on another thread than the frames'.
bool decodesAsOutsidePicture(const std::filesystem::path& file);

}  // namespace engine
