// Pictures that come from outside the game: from a server, or from a folder that anyone may write to. They are taken
// only as PNG or JPEG, told apart by their leading bytes whatever their names say, and one library both measures
// and decodes each of them, so that what is decoded is always what was measured.
#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// Only what is a file of its own is read: never what blocks as it opens, as a pipe does, nor, unless `followed`, a
/// symbolic link, which another program may have planted in a folder that it can write to. The game's own folder is
/// one that a build or an installer may fill with links.
enum class Links { refused, followed };

/// In bytes: what may stand before the picture's data, and in a PNG beside it wherever it stands, far more than the
/// header and its notes ever take, so that measuring costs no more than that to read.
inline constexpr std::size_t mostBytesBeforePicture = std::size_t{1} << 20;

/// Whether a name from outside could be that of a picture: a plain file name, with the extension of one of the kinds
/// that are read, in any case, so that it can never name a file of another kind.
bool isPictureFileName(std::string_view name);

/// Reads only the header, and what stands before the picture's data up to `mostBytesBeforePicture`. No value for a
/// file that is neither PNG nor JPEG, or has a side of 0 or over `maxTextureSide`.
std::optional<PixelSize> measureOutsidePicture(const std::filesystem::path& file, Links links = Links::refused);

/// The size that a picture of `measured` pixels is decoded at when it is shown over at least `least` of them: smaller
/// by the largest whole factor that leaves it no smaller than that. A `least` of nothing keeps the full size.
PixelSize shrunkSize(PixelSize measured, PixelSize least);

/// The whole file decoded, premultiplied and at `shrunkSize(measured, least)`, where it measures as it did when
/// `measured` was read. No value for a file that fails in any way, however late in its data, data that goes on past
/// the last row among them, nor once `stop` is asked, which ends the reading within a row or two.
std::optional<Bitmap> decodeOutsidePicture(const std::filesystem::path& file, PixelSize measured, PixelSize least = {},
                                           Links links = Links::refused, std::stop_token stop = {});

/// The size of the picture where all of the file decodes, and it is not stopped first. Takes as long as a whole
/// decode, so belongs on another thread than the frames'.
std::optional<PixelSize> measureWholeOutsidePicture(const std::filesystem::path& file, std::stop_token stop = {});
bool decodesAsOutsidePicture(const std::filesystem::path& file, std::stop_token stop = {});

}  // namespace engine
