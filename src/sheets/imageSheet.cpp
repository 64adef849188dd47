/*
 * Turns a frame's name into a picture cut from a packed texture, using the descriptor for the
 * rectangle and the texture for the pixels. The descriptor must be built first, because it
 * supplies the texture's file name.
 */
#include "sheets/imageSheet.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/display/display.h"

namespace sheets {

ImageSheet::ImageSheet(engine::Display& display, std::string_view name)
    : descriptor(display.resourceFolder, name), texture(display.picture(descriptor.textureFileName())) {}

engine::Picture ImageSheet::frame(const std::string& name) const {
    const auto index = descriptor.getFrameIndex(name);
    if (!index) throw std::runtime_error(fmt::format("{} has no frame named \"{}\"", texture.name, name));

    // Frame numbers count from 1 and the vector from 0, so frame 1 is element 0.
    const SheetFrame& frame = descriptor.getSheet().frames.at(*index - 1);
    const auto point = [](int x, int y) { return engine::PixelSize{x, y}.asVec2(); };
    return texture.frame(name, {point(frame.x, frame.y), point(frame.x + frame.width, frame.y + frame.height)},
                         point(frame.sourceX, frame.sourceY), point(frame.sourceWidth, frame.sourceHeight));
}

}  // namespace sheets
