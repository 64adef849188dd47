/*
 * Paints a drawing at evenly spaced moments of its turn and writes the pictures as one looping
 * GIF. `writeGif` first has `shoot` make the whole film in memory, because the palette is chosen
 * from the pixels of all the frames together. It then writes the screen with that palette, the
 * loop marker and the frames, in the order the format needs. A giflib failure that `check` sees
 * becomes an exception.
 */
#include "bake/pictures/animation.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <gif_lib.h>

#include "bake/pictures/painter.h"

namespace bake {
namespace {

// GIF delays are in hundredths of a second, so this gives 25 frames a second.
constexpr int centisecondsPerFrame = 4;
constexpr int paletteSize = 256;

/// All the frames, one below the other, as indices into one palette so that nothing flickers.
struct Film {
    std::array<GifColorType, paletteSize> palette{};
    std::vector<GifByteType> indices;
};

void check(int status) {
    if (status != GIF_OK) throw std::runtime_error("Cannot write the GIF");
}

// Sets the angle from `progress` instead of adding to the last one, so errors don't build up: a
// `data-turn` of 360 at 0.25 gives 90 degrees. Any transform the element had is replaced.
void turnTo(Drawing& drawing, double progress) {
    for (const auto& found : drawing.root().select_nodes("//*[@data-turn]")) {
        pugi::xml_node element = found.node();
        const double degrees = progress * element.attribute("data-turn").as_double();
        element.remove_attribute("transform");
        element.append_attribute("transform") = fmt::format("rotate({})", degrees).c_str();
    }
}

Film shoot(Drawing& drawing, int frameCount) {
    std::vector<GifByteType> red;
    std::vector<GifByteType> green;
    std::vector<GifByteType> blue;
    for (int frame = 0; frame < frameCount; ++frame) {
        // Never reaches 1, which would repeat the first frame: four frames fall at 0, 0.25, 0.5
        // and 0.75.
        turnTo(drawing, static_cast<double>(frame) / frameCount);
        const Bitmap bitmap = paint(drawing, drawing.size());
        // Alpha is dropped, and as the colours are premultiplied, clear parts come out black.
        for (const Pixel pixel : bitmap.cells) {
            red.push_back(pixel.r);
            green.push_back(pixel.g);
            blue.push_back(pixel.b);
        }
    }

    Film film{.indices = std::vector<GifByteType>(red.size())};
    int coloursUsed = paletteSize;
    // Passes the frames off as one tall picture, which is what gives them a common palette.
    check(GifQuantizeBuffer(drawing.size().width, drawing.size().height * frameCount, &coloursUsed, red.data(),
                            green.data(), blue.data(), film.indices.data(), film.palette.data()));
    return film;
}

void putEndlessLoop(GifFileType* gif) {
    constexpr std::string_view loopingExtension = "NETSCAPE2.0";
    // The last two bytes are the loop count, where 0 means without end.
    constexpr std::array<GifByteType, 3> forever{1, 0, 0};
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif, loopingExtension.size(), loopingExtension.data()));
    check(EGifPutExtensionBlock(gif, forever.size(), forever.data()));
    check(EGifPutExtensionTrailer(gif));
}

void putFrame(GifFileType* gif, Size size, GifByteType* indices) {
    const GraphicsControlBlock timing{.DelayTime = centisecondsPerFrame, .TransparentColor = NO_TRANSPARENT_COLOR};
    std::array<GifByteType, 4> encoded{};
    EGifGCBToExtension(&timing, encoded.data());
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, encoded.size(), encoded.data()));
    // With no colour map of its own, the frame uses the screen's.
    check(EGifPutImageDesc(gif, 0, 0, size.width, size.height, false, nullptr));
    check(EGifPutLine(gif, indices, size.width * size.height));
}

}  // namespace

void writeGif(Drawing& drawing, int frameCount, const std::filesystem::path& file) {
    const Size size = drawing.size();
    Film film = shoot(drawing, frameCount);
    // Points into `film`, which must outlive it.
    const ColorMapObject colours{.ColorCount = paletteSize, .BitsPerPixel = 8, .Colors = film.palette.data()};

    const auto close = [](GifFileType* gif) { return EGifCloseFile(gif, nullptr); };
    // Closes the file if a later step throws.
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpenFileName(file.c_str(), false, nullptr));
    check(gif ? GIF_OK : GIF_ERROR);
    EGifSetGifVersion(gif.get(), true);
    check(EGifPutScreenDesc(gif.get(), size.width, size.height, colours.BitsPerPixel, 0, &colours));
    putEndlessLoop(gif.get());
    const std::size_t frameLength = film.indices.size() / frameCount;
    for (int frame = 0; frame < frameCount; ++frame) putFrame(gif.get(), size, &film.indices[frame * frameLength]);
    // Released first, so that the file is closed once and a failure to close is noticed.
    check(close(gif.release()));

    // giflib makes files that only their owner can read.
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

}  // namespace bake
